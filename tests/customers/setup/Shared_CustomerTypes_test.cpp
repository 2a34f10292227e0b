// The customer types dialog over a real customertypes table, driven by its captions: the listed rows,
// New then OK handing back the new type, Edit and Delete with and without a current row, the close box,
// and what the grid holds unsaved offered when the dialog closes.
#include "customers/setup/Shared_CustomerTypes.h"

#include "core/juxApplication.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class CustomerTypesTest : public SchemaBackendTest {
  protected:
    void SetUp() override {
        SchemaBackendTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (const char16_t* table : {u"customertypes", u"customers"}) {
            ASSERT_EQ(m_db->CreateTable(table), 1);
        }
        ASSERT_EQ(m_db->AddColumn(u"customertypes", u"customertype", juxDatabase::ColumnText, 0, 40, 0, 0, 0, 0, 0,
                                  u""),
                  1);
        ASSERT_EQ(m_db->AddColumn(u"customers", u"customertype", juxDatabase::ColumnText, 0, 40, 0, 0, 0, 0, 0, u""),
                  1);
        juxDatabase* db = m_db;
        juxApplication::SetDatabaseFactory([db](const juxDatabaseRequest&) {
            // The test's database outlives the application object's hold on it.
            return juxDatabaseOwner(db, [](juxDatabase*) {});
        });
        g_theApp().CreateDatabaseObject(juxString());
        juxApplication::SetDatabaseFactory({});
        juxInstallStandardDialogs();
        m_scope = std::make_unique<WindowPlatformScope>();
    }
    void TearDown() override {
        m_scope.reset();
        g_theApp().CreateDatabaseObject(juxString());
        SchemaBackendTest::TearDown();
    }
    platform::HeadlessPlatform& P() { return m_scope->Platform(); }

    void AddType(const juxString& text, const juxString& active = u"Y") {
        AddRow(*m_db, u"customertypes", {{u"customertype", text}, {u"isActive", active}});
    }
    std::vector<std::string> StoredTypes() { return ReadRows(*m_db, u"customertypes", {u"customertype"}); }
    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    void ClickCaption(juxDialog& dialog, const juxString& caption) {
        Step([this, &dialog, caption] {
            juxComponent* control = FindByCaption(dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            P().Advance(600);
            ClickControl(P(), dialog, *control);
        });
    }
    void ClickRow(juxDialog& dialog, juxTable& grid, size_t row) {
        Step([this, &dialog, &grid, row] {
            const std::vector<juxRect>& lines = grid.GetRowRects();
            ASSERT_LT(row, lines.size());
            P().Advance(600);
            P().Click(dialog.GetHandle(), lines[row].x + lines[row].width / 2, lines[row].y + lines[row].height / 2);
        });
    }
    std::vector<std::string> BoxLines() {
        std::vector<std::string> lines;
        for (const RecordedBox& box : m_scope->boxes) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    }
    static std::vector<std::string> Listed(juxTable& grid) {
        std::vector<std::string> cells;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString value;
            grid.GetCellValue(row, u"customertype", value);
            cells.push_back(value.Trim().ToUtf8());
        }
        return cells;
    }

    std::unique_ptr<WindowPlatformScope> m_scope;
};

TEST_P(CustomerTypesTest, NewThenOkHandsBackTheNewTypeAndEveryRowIsListed) {
    AddType(u"Fleet");
    AddType(u"Retired", u"N");
    AddType(u"Cash");
    Shared_CustomerTypes dialog;
    std::vector<std::string> listed;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(juxString(info.title), u"Customer Types");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 600);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 500);
            listed = Listed(dialog.GetGrid());
        });
        ClickCaption(dialog, u"New");
        ScriptGetValueAnswer(P(), {u"Never"}, DialogExit::Cancel);
        ClickCaption(dialog, u"New");
        ScriptGetValueAnswer(P(), {u"Wholesale"}, DialogExit::Ok);
        ClickCaption(dialog, u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(listed, (std::vector<std::string>{"Fleet", "Retired", "Cash"}));
    EXPECT_EQ(StoredTypes(), (std::vector<std::string>{"Fleet", "Retired", "Cash", "Wholesale"}));
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(dialog.GetSelectedType(), u"Wholesale");
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(CustomerTypesTest, EditAndDeleteWithoutARowDoNothingAndTheCloseBoxLeavesResultZero) {
    Shared_CustomerTypes dialog;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        ClickCaption(dialog, u"Edit");
        ClickCaption(dialog, u"Delete");
    });
    EXPECT_TRUE(open) << "nothing asked, the close box ends it";
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_TRUE(StoredTypes().empty());
}

TEST_P(CustomerTypesTest, EditStoresAndDeleteRemovesTheRowButNotTheCustomersType) {
    AddType(u"Fleet");
    AddType(u"Cash");
    AddRow(*m_db, u"customers", {{u"customertype", u"Cash"}, {u"isActive", u"Y"}});
    Shared_CustomerTypes dialog;
    RunDialogOverFrame(P(), dialog, [&] {
        ClickRow(dialog, dialog.GetGrid(), 0);
        ClickCaption(dialog, u"Edit");
        Step([&] {
            auto* prompt = FindOpenDialog<juxGetValueDialog>(P());
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->GetTitle(), u"Customer Type");
            AnswerGetValueDialog(P(), {u"Fleet Accounts"}, DialogExit::Ok);
        });
        ClickRow(dialog, dialog.GetGrid(), 1);
        Step([&] { m_scope->SetQuestionAnswer(kAnswerNo); });
        ClickCaption(dialog, u"Delete");
        Step([&] {
            EXPECT_EQ(StoredTypes().size(), 2u);
            m_scope->SetQuestionAnswer(kAnswerYes);
        });
        ClickCaption(dialog, u"Delete");
        ClickCaption(dialog, u"OK");
    });
    EXPECT_EQ(StoredTypes(), std::vector<std::string>{"Fleet Accounts"});
    EXPECT_EQ(ReadRows(*m_db, u"customers", {u"customertype"}), std::vector<std::string>{"Cash"});
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "Delete Confirmation: Are you sure you want to delete the selected type?",
                              "Delete Confirmation: Are you sure you want to delete the selected type?"}));
    EXPECT_EQ(dialog.GetResult(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerTypesTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                             return juxString(info.param) == juxDatabase::TypeRecordFile ? std::string("RecordFile")
                                                                                         : std::string("Sqlite");
                         });

} // namespace
