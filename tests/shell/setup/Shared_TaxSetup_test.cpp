// The tax type setup driven as a user would over real tables: New and Edit through the "Tax Type"
// dialog, the duplicate tests, the numbers from the counter, failures of the counter and of the write,
// the double click, the selected number and the dialog's own fields.
#include "shell/setup/Shared_TaxSetup.h"

#include "SetupScreenFixture.h"
#include "shell/setup/Shared_TaxItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A row added through the grid has an empty isActive, which every reader counts as active.
class TaxSetupTest : public SetupScreenTest {
  protected:
    // Inside the open "Tax Type" dialog: the fields take name and rate, then the user leaves it.
    void AnswerTaxItem(const juxString& name, const juxString& rate, DialogExit exit = DialogExit::Ok) {
        P().Then([this, name, rate, exit] {
            Shared_TaxItem* item = FindOpenDialog<Shared_TaxItem>(P());
            ASSERT_NE(item, nullptr) << "no Tax Type dialog is open";
            item->GetNameField().SetText(name);
            item->GetRateField().SetValue(rate);
            P().Advance(600);
            LeaveDialog(P(), *item, exit);
        });
    }
    // New, typed into the dialog and accepted.
    void AddThroughNew(Shared_TaxSetup& dialog, const juxString& name, const juxString& rate) {
        ClickCaption(dialog, u"New");
        AnswerTaxItem(name, rate);
    }
    // Makes the grid's row current with a click on its line.
    void ClickRow(Shared_TaxSetup& dialog, int row) {
        P().Then([this, &dialog, row] {
            const std::vector<juxRect>& lines = dialog.GetPanel().GetGrid().GetRowRects();
            ASSERT_LT(static_cast<size_t>(row), lines.size());
            const juxRect& line = lines[static_cast<size_t>(row)];
            P().Advance(600);
            P().Click(dialog.GetHandle(), line.x + 20, line.y + line.height / 2);
        });
    }
};

TEST_P(TaxSetupTest, NewRefusesTheNameOfAnActiveTaxOnly) {
    AddTax(u"1", u"State Tax", u"6");
    AddTax(u"2", u"Old Tax", u"4", u"N");
    SetTaxCounter(u"2");
    Shared_TaxSetup dialog;
    RunDialog(dialog, [&] {
        AddThroughNew(dialog, u"State Tax", u"9");
        AddThroughNew(dialog, u"STATE TAX", u"9");
        AddThroughNew(dialog, u"City Tax", u"1.25");
    });
    const std::vector<std::string> duplicate(
        2, "Duplicate tax name: Another taxcode with the same name already exists.");
    EXPECT_EQ(BoxLines(), duplicate);
    EXPECT_EQ(Taxes(), (std::vector<std::string>{"1|State Tax|6|Y", "2|Old Tax|4|N", "3|City Tax|1.25|"}));
}

// A tax of no name would be a blank entry in every tax list: New refuses it before a number is drawn.
TEST_P(TaxSetupTest, NewRefusesATaxWithoutAName) {
    SetTaxCounter(u"2");
    Shared_TaxSetup dialog;
    RunDialog(dialog, [&] {
        AddThroughNew(dialog, u"", u"");
        AddThroughNew(dialog, u"   ", u"5");
    });
    const std::vector<std::string> refused(2, "Invalid tax name: Please enter the name of the tax type.");
    EXPECT_EQ(BoxLines(), refused);
    EXPECT_TRUE(Taxes().empty());
    EXPECT_EQ(Rows(u"identitykeys", {u"keyvalue"}), std::vector<std::string>{"2"});
}

TEST_P(TaxSetupTest, TheNameOfAnInactiveTaxIsNotADuplicate) {
    AddTax(u"2", u"Old Tax", u"4", u"N");
    SetTaxCounter(u"2");
    Shared_TaxSetup dialog;
    RunDialog(dialog, [&] { AddThroughNew(dialog, u"Old Tax", u"5"); });
    if (juxString(GetParam()) == juxDatabase::TypeRecordFile) {
        EXPECT_TRUE(BoxLines().empty());
        EXPECT_EQ(Taxes(), (std::vector<std::string>{"2|Old Tax|4|N", "3|Old Tax|5|"}));
    } else {
        // The SQL schema keeps tax names unique over every row: the database refuses the row, and the
        // grid says so.
        ASSERT_EQ(BoxLines().size(), 1u);
        EXPECT_EQ(Boxes()[0].title, u"Error saving the changes");
        EXPECT_EQ(Taxes(), (std::vector<std::string>{"2|Old Tax|4|N"}));
    }
}

TEST_P(TaxSetupTest, ANewTaxTakesTheCountersNextNumber) {
    // Numbers 1 and 2 are free; the counter stands at 7.
    AddTax(u"3", u"State Tax", u"6");
    SetTaxCounter(u"7");
    Shared_TaxSetup dialog;
    juxString selected;
    RunDialog(dialog, [&] {
        AddThroughNew(dialog, u"City Tax", u"");
        AddThroughNew(dialog, u"Park Tax", u"0.5");
    });
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Taxes(), (std::vector<std::string>{"3|State Tax|6|Y", "8|City Tax||", "9|Park Tax|0.5|"}));
    EXPECT_EQ(dialog.GetSelectedTaxId(selected), u"9");
    EXPECT_EQ(Rows(u"identitykeys", {u"keyvalue"}), std::vector<std::string>{"9"});
}

TEST_P(TaxSetupTest, WithoutACounterNothingIsAdded) {
    AddTax(u"3", u"State Tax", u"6");
    for (const bool counterRowMissing : {true, false}) {
        SCOPED_TRACE(counterRowMissing ? "no counter row" : "the counter's table unreadable");
        Boxes().clear();
        Counting().failOpenTable = counterRowMissing ? juxString() : juxString(u"identitykeys");
        if (!counterRowMissing) {
            SetTaxCounter(u"7");
        }
        Shared_TaxSetup dialog;
        RunDialog(dialog, [&] { AddThroughNew(dialog, u"City Tax", u"1"); });
        EXPECT_EQ(BoxLines(), std::vector<std::string>{"Database Error: Unable to add a new tax type"});
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Warning);
        EXPECT_EQ(Taxes(), std::vector<std::string>{"3|State Tax|6|Y"});
    }
}

TEST_P(TaxSetupTest, EditRenamesAndKeepsTheNumber) {
    AddTax(u"1", u"State Tax", u"6");
    AddTax(u"2", u"City Tax", u"1");
    AddTax(u"5", u"Park Tax", u"2", u"N");
    Shared_TaxSetup dialog;
    RunDialog(dialog, [&] {
        // A change of letter case only is no rename.
        ClickRow(dialog, 0);
        ClickCaption(dialog, u"Edit");
        AnswerTaxItem(u"STATE TAX", u"6.25");
        // Another active tax's name is refused, in any letter case.
        ClickRow(dialog, 1);
        ClickCaption(dialog, u"Edit");
        AnswerTaxItem(u"state tax", u"3");
        ClickCaption(dialog, u"Edit");
        AnswerTaxItem(u"Town Tax", u"3");
        // Cancel leaves the row as it is.
        ClickCaption(dialog, u"Edit");
        AnswerTaxItem(u"Changed", u"9", DialogExit::Cancel);
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{
                              "Duplicate tax name: Another tax type with the same name already exists."});
    EXPECT_EQ(Taxes(), (std::vector<std::string>{"1|STATE TAX|6.25|Y", "2|Town Tax|3|Y", "5|Park Tax|2|N"}));
}

TEST_P(TaxSetupTest, AFailedWriteOfAnEditIsReportedTwice) {
    AddTax(u"1", u"State Tax", u"6");
    Shared_TaxSetup dialog;
    RunDialog(dialog, [&] {
        P().Then([this] { Counting().failUpdates = true; });
        ClickCaption(dialog, u"Edit");
        AnswerTaxItem(u"County Tax", u"2");
    });
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].title, u"Error saving the changes");
    EXPECT_EQ(Boxes()[1].title, u"Fatal Error");
    EXPECT_EQ(Boxes()[1].text, u"Error saving changes");
    EXPECT_EQ(Boxes()[1].kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(Taxes(), std::vector<std::string>{"1|State Tax|6|Y"});
}

TEST_P(TaxSetupTest, ADoubleClickEditsARowAndDoesNothingOnAnEmptyList) {
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty list" : "one tax");
        if (!empty) {
            AddTax(u"1", u"State Tax", u"6");
        }
        Shared_TaxSetup dialog;
        bool itemOpened = false;
        RunDialog(dialog, [&] {
            P().Then([this, &dialog] {
                const juxTable& grid = dialog.GetPanel().GetGrid();
                const juxRect body = grid.GetBodyRect();
                P().Advance(600);
                P().DoubleClick(dialog.GetHandle(), body.x + 20, body.y + 10);
            });
            P().Then([this, &itemOpened] {
                Shared_TaxItem* item = FindOpenDialog<Shared_TaxItem>(P());
                itemOpened = item != nullptr;
                if (item != nullptr) {
                    item->GetRateField().SetValue(u"6.5");
                    LeaveDialog(P(), *item, DialogExit::Ok);
                }
            });
        });
        EXPECT_EQ(itemOpened, !empty);
        EXPECT_TRUE(BoxLines().empty());
        juxString selected = u"stale";
        EXPECT_EQ(dialog.GetSelectedTaxId(selected), empty ? u"" : u"1");
        EXPECT_EQ(Taxes(),
                  empty ? std::vector<std::string>{} : std::vector<std::string>{"1|State Tax|6.5|Y"});
    }
}

TEST_P(TaxSetupTest, TheTaxTypeDialogHandsBackOnlyWhatOkAccepts) {
    for (const DialogExit exit : {DialogExit::Ok, DialogExit::Cancel, DialogExit::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(exit));
        juxString name = u"State Tax";
        juxString rate = u"6";
        int result = -1;
        TestFrame frame;
        Shared_TaxItem item;
        P().Then([&] { result = item.Edit(&frame, name, rate); });
        P().Then([&] {
            EXPECT_EQ(item.GetNameField().GetText(), u"State Tax");
            EXPECT_EQ(item.GetRateField().GetValue(), u"6");
            item.GetNameField().SetText(u"County Tax");
            item.GetRateField().SetValue(u"");
        });
        // Digits beyond the second decimal are refused as they are typed.
        ClickOn(item, item.GetRateField());
        P().Then([this] { P().TypeText(u"7.125"); });
        P().Then([this, &item, exit] {
            EXPECT_EQ(item.GetRateField().GetValue(), u"7.12");
            LeaveDialog(P(), item, exit);
        });
        P().Then([this, &frame] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(result, exit == DialogExit::Ok ? 1 : 0);
        EXPECT_EQ(name, exit == DialogExit::Ok ? u"County Tax" : u"State Tax");
        EXPECT_EQ(rate, exit == DialogExit::Ok ? u"7.12" : u"6");
    }
}

TEST_P(TaxSetupTest, TheWindowsAsTheUserSeesThem) {
    Shared_TaxSetup dialog;
    RunDialog(dialog, [&] {
        P().Then([this, &dialog] {
            const auto info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"Tax Type Setup");
            // The window layer reports the client area: the outer size less the nominal frame.
            EXPECT_EQ(info.bounds.width + 16, 500);
            EXPECT_EQ(info.bounds.height + 39, 350);
            const auto& columns = dialog.GetPanel().GetGrid().GetColumns();
            ASSERT_EQ(columns.size(), 2u);
            EXPECT_EQ(columns[0].caption, u"Tax Name");
            EXPECT_EQ(columns[1].caption, u"Tax Rate");
            EXPECT_EQ(dialog.GetPanel().GetGrid().GetTitle(), u"Tax Types");
        });
        ClickCaption(dialog, u"New");
        P().Then([this] {
            Shared_TaxItem* item = FindOpenDialog<Shared_TaxItem>(P());
            ASSERT_NE(item, nullptr);
            const auto info = m_scope->Info(item->GetHandle());
            EXPECT_EQ(info.title, u"Tax Type");
            EXPECT_EQ(info.bounds.width + 16, 400);
            EXPECT_EQ(info.bounds.height + 39, 160);
            EXPECT_NE(FindByCaption(*item, u"Tax Name:"), nullptr);
            EXPECT_NE(FindByCaption(*item, u"Tax Rate:"), nullptr);
            LeaveDialog(P(), *item, DialogExit::Cancel);
        });
        // Close ends the dialog.
        ClickCaption(dialog, u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, TaxSetupTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

} // namespace
