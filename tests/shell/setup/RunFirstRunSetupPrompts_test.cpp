// The first-run questions over a main frame, with the boxes answered by the recorder: which questions
// the tables and the user's rights bring, their order, what a yes opens and that a no asks again.
#include "shell/setup/RunFirstRunSetupPrompts.h"

#include "SetupScreenFixture.h"
#include "core/juxRegisteredServices.h"
#include "shell/setup/Shared_TaxSetup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks which first-run questions appear over a main frame, in what order, and what the answers
// lead to. A test fills the tables, logs a user in and sets the answer the recorder gives.
// RunPrompts then queues the prompts and the closing of the frame and runs the frame's loop. The
// two constants hold a box's title and text joined by a colon, the form in which BoxLines returns
// them.
constexpr const char* kTaxQuestion = "Tax code setup: Would you like to setup your tax rates now?";
constexpr const char* kEmployeeQuestion = "Employees setup: Would you like to setup your employees now?";

class FirstRunPromptsTest : public SetupScreenTest {
  protected:
    void TearDown() override {
        // A screen registered by a test may refer to that test's local variables, so it must not
        // stay registered after the test.
        juxClearRegisteredEntries();
        SetupScreenTest::TearDown();
    }
    // The prompts run from the main frame's loop, then the frame closes; during adds steps of the test
    // that run right after the prompts were started (inside a screen they opened).
    void RunPrompts(TestFrame& frame, int times = 1, const std::function<void()>& during = {}) {
        // The close request belongs to the same step, so it comes after the prompts have returned.
        // When a yes opens a screen, the steps added by during play in that screen's loop while
        // this step is still waiting.
        P().Then([this, &frame, times] {
            for (int i = 0; i < times; ++i) {
                RunFirstRunSetupPrompts();
            }
            P().RequestClose(frame.GetHandle());
        });
        if (during) {
            during();
        }
        EXPECT_EQ(frame.Run(), 1);
        // A step left over would mean that a loop ended before the test had played everything.
        EXPECT_EQ(P().GetScriptLength(), 0u);
    }
};

TEST_P(FirstRunPromptsTest, TheTablesAndTheRightsDecideTheQuestions) {
    using Rights = std::initializer_list<int UserRights::*>;
    // A question needs both the right and a missing entry. An inactive tax does not count as an
    // entry: the third case still asks for tax rates, but not for employees, as one exists.
    const struct {
        const char* name;
        bool activeTax;
        bool inactiveTax;
        bool employee;
        Rights rights;
        std::vector<std::string> questions;
    } cases[] = {
        {"empty tables",
         false,
         false,
         false,
         {&UserRights::SetupTaxcodes, &UserRights::SetupEmployees},
         {kTaxQuestion, kEmployeeQuestion}},
        {"an active tax",
         true,
         false,
         false,
         {&UserRights::SetupTaxcodes, &UserRights::SetupEmployees},
         {kEmployeeQuestion}},
        {"only an inactive tax",
         false,
         true,
         true,
         {&UserRights::SetupTaxcodes, &UserRights::SetupEmployees},
         {kTaxQuestion}},
        {"both present", true, false, true, {&UserRights::SetupTaxcodes, &UserRights::SetupEmployees}, {}},
        {"employees right only", false, false, false, {&UserRights::SetupEmployees}, {kEmployeeQuestion}},
        {"tax right only", false, false, false, {&UserRights::SetupTaxcodes}, {kTaxQuestion}},
        {"neither right", false, false, false, {&UserRights::OtherSetups}, {}},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds to what the previous left; start from empty tables.
        for (const char16_t* table : {u"taxcodes", u"employee"}) {
            uint32_t id = 0;
            ASSERT_TRUE(m_db->CreateRecordset(id));
            ASSERT_TRUE(m_db->RecordsetOpen(id, table));
            m_db->RecordsetDeleteAll(id, -1);
            m_db->RecordsetUpdate(id, -1);
            m_db->RecordsetClose(id);
        }
        // Counts up in every case, so numbers and names differ between cases; the second case adds
        // "State Tax 2".
        const juxString next = juxString::FromInt(++number);
        if (c.activeTax) {
            AddTax(next, u"State Tax " + next, u"6");
        }
        if (c.inactiveTax) {
            AddTax(next, u"Old Tax " + next, u"4", u"N");
        }
        if (c.employee) {
            AddEmployee(next, u"jroe" + next, u"pw");
        }
        LogIn(c.rights);
        Boxes().clear();
        // With no as the answer no setup screen opens, so both questions can come up in one run.
        m_scope->SetQuestionAnswer(kAnswerNo);
        TestFrame frame;
        RunPrompts(frame);
        EXPECT_EQ(BoxLines(), c.questions);
        for (const RecordedBox& box : Boxes()) {
            EXPECT_EQ(box.kind, juxMessageBoxKind::Question);
            EXPECT_EQ(box.owner, frame.GetHandle());
        }
    }
}

TEST_P(FirstRunPromptsTest, NoAsksAgainNextTimeAndNothingIsAskedWithoutAMainFrame) {
    LogIn({&UserRights::SetupTaxcodes, &UserRights::SetupEmployees});
    ASSERT_EQ(g_theApp().GetMainFrame(), nullptr);
    // The user has both rights and the tables hold nothing to suppress a question, so the missing
    // main frame alone keeps it quiet.
    RunFirstRunSetupPrompts();
    EXPECT_TRUE(Boxes().empty());

    m_scope->SetQuestionAnswer(kAnswerNo);
    TestFrame frame;
    // Runs the prompts twice in the same session; the pair of questions coming back shows that a
    // no is not remembered.
    RunPrompts(frame, 2);
    EXPECT_EQ(BoxLines(),
              (std::vector<std::string>{kTaxQuestion, kEmployeeQuestion, kTaxQuestion, kEmployeeQuestion}));
    EXPECT_TRUE(Taxes().empty());
}

TEST_P(FirstRunPromptsTest, YesOpensTheTaxSetupThenTheEmployeeSetupInPickMode) {
    LogIn({&UserRights::SetupTaxcodes, &UserRights::SetupEmployees});
    std::vector<juxScreenArguments> employeeSetups;
    juxComponent* employeeParent = nullptr;
    // Stands in for the employee setup: it records the arguments and the parent and answers at
    // once, without opening a window.
    juxRegisterScreen(u"Shared_EmployeeSetup",
                      [&](juxComponent* parent, const juxScreenArguments& arguments) {
                          employeeSetups.push_back(arguments);
                          employeeParent = parent;
                          return juxScreenAnswer{1, juxString()};
                      });
    m_scope->SetQuestionAnswer(kAnswerYes);
    TestFrame frame;
    bool taxSetupOpened = false;
    RunPrompts(frame, 1, [&] {
        P().Then([&] {
            Shared_TaxSetup* taxSetup = FindOpenDialog<Shared_TaxSetup>(P());
            // A failure here leaves only this step, so taxSetupOpened is checked again after the
            // run.
            ASSERT_NE(taxSetup, nullptr) << "yes opens the tax setup";
            taxSetupOpened = true;
            EXPECT_EQ(m_scope->Info(taxSetup->GetHandle()).owner, frame.GetHandle());
            // The prompts wait for the tax setup to close before they go on to the next question.
            EXPECT_EQ(BoxLines(), std::vector<std::string>{kTaxQuestion}) << "the employee question waits";
            EXPECT_TRUE(employeeSetups.empty());
            // Closing the screen lets the prompts continue with the employees.
            P().RequestClose(taxSetup->GetHandle());
        });
    });
    EXPECT_TRUE(taxSetupOpened);
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{kTaxQuestion, kEmployeeQuestion}));
    // Asserted before the first element is read; it also shows that the setup was opened only
    // once.
    ASSERT_EQ(employeeSetups.size(), 1u);
    EXPECT_EQ(employeeSetups[0].selectMode, 0);
    EXPECT_TRUE(employeeSetups[0].pickMode);
    EXPECT_EQ(employeeParent, &frame);
}

INSTANTIATE_TEST_SUITE_P(Backends, FirstRunPromptsTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

} // namespace
