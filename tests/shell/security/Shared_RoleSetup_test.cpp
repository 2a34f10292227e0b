// The employee permissions dialog driven as a user would: what it shows of the stored row, what OK
// writes, the limit check, the payment-deletion warning, failures to write and to read, and Cancel.
#include "shell/security/Shared_RoleSetup.h"

#include "SecurityDialogFixture.h"
#include "core/UserRightsColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the permissions dialog for employee 7 and compares the stored row with what the clicks
// should have made of it. StoreRights prepares a row from a list of granted columns, ExpectedRow
// turns such a list into text, and StoredRights reads the table in the same form. All three walk
// kUserRightsColumns, so their column order agrees. A test prepares the row and any failure first,
// then plays its steps inside the dialog's loop, and afterwards checks the boxes, IsSaved and the
// row.
class RoleSetupTest : public SecurityDialogTest {
  protected:
    // The stored row of employee 7 with the flags listed as "Y" and every other one "N".
    void StoreRights(const std::vector<const char16_t*>& granted, const juxString& limit,
                     const juxString& issueDiscounts = u"N") {
        std::vector<EmployeeColumnValue> values{{kUserPermissionsEmployeeColumn, u"7"}};
        for (const UserRightsColumn& column : kUserRightsColumns) {
            values.emplace_back(column.column, Granted(granted, column.column) ? u"Y" : u"N");
        }
        // Not taken from the granted list: a test sets this column through the last argument.
        values.emplace_back(u"IssueDiscounts", issueDiscounts);
        values.emplace_back(kDiscountLimitColumn, limit);
        AddRow(kUserPermissionsTable, values);
    }
    static bool Granted(const std::vector<const char16_t*>& granted, const char16_t* column) {
        for (const char16_t* name : granted) {
            // One side is wrapped in a juxString so that the texts are compared; two plain
            // pointers would compare addresses.
            if (juxString(name) == column) {
                return true;
            }
        }
        return false;
    }
    // The employee number, every flag column and the limit of each stored row, joined by "|".
    std::vector<std::string> StoredRights() {
        // Employee number first, then the flags, then the limit. ExpectedRow builds its text in
        // this order, so the two must be changed together.
        std::vector<juxString> columns{kUserPermissionsEmployeeColumn};
        for (const UserRightsColumn& column : kUserRightsColumns) {
            columns.emplace_back(column.column);
        }
        columns.emplace_back(kDiscountLimitColumn);
        return Rows(kUserPermissionsTable, columns);
    }
    static std::string ExpectedRow(const std::vector<const char16_t*>& granted, const char* limit) {
        // The number is fixed, as the tests here use employee 7. With the limit "12" the text
        // starts with "7", has "|Y" or "|N" for each flag column and ends in "|12".
        std::string row = "7";
        for (const UserRightsColumn& column : kUserRightsColumns) {
            row += Granted(granted, column.column) ? "|Y" : "|N";
        }
        return row + "|" + limit;
    }
    // The checked boxes' captions, in layout order.
    static std::vector<std::string> CheckedCaptions(juxDialog& dialog) {
        std::vector<std::string> captions;
        for (juxCheckBox* box : ControlsOf<juxCheckBox>(dialog)) {
            if (box->IsChecked() != 0) {
                captions.push_back(box->GetText().ToUtf8());
            }
        }
        return captions;
    }
    void SetPaymentDeletion(int allowed) {
        // Applies a whole new setup in which only this one value is set, so the other general
        // settings go to their defaults as well.
        GeneralSetupInfo setup;
        setup.allowpaymentdeletion = allowed;
        g_theApp().ApplyGeneralSetup(setup);
    }
};

TEST_P(RoleSetupTest, TheDialogShowsTheEmployeeAndTheStoredRow) {
    // Listed in another order than the boxes are laid out, and some captions differ from the
    // column names: OtherSetups shows as "System Setup" and SetupRoles as "Can Setup Permissions".
    StoreRights({u"SetupRoles", u"ViewReports", u"OtherSetups"}, u"0", u"Y");
    Shared_RoleSetup dialog(u"7", u"Jane Roe");
    RunDialog(dialog, [&] {
        P().Then([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"Employee Permissions Setup");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 600);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 460);
            EXPECT_EQ(dialog.GetNumberField().GetText(), juxString(u"7"));
            EXPECT_EQ(dialog.GetNameField().GetText(), juxString(u"Jane Roe"));
            // Both fields only show who is being edited; the user cannot change them.
            EXPECT_EQ(dialog.GetNumberField().IsEnabled(), 0);
            EXPECT_EQ(dialog.GetNameField().IsEnabled(), 0);
            // A fixed count, to be raised when the dialog gets another check box.
            EXPECT_EQ(ControlsOf<juxCheckBox>(dialog).size(), 23u);
            EXPECT_EQ(CheckedCaptions(dialog),
                      (std::vector<std::string>{"System Setup", "Can Setup Permissions", "Can View Reports",
                                                "Can Issue Discounts"}));
            EXPECT_EQ(dialog.GetDiscountField().GetText(), juxString(u"0")) << "shown as stored";
            // Filling the boxes and fields from the stored row must not count as a change by the
            // user.
            EXPECT_EQ(dialog.IsChanged(), 0);
        });
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(dialog.IsSaved(), 0);
}

TEST_P(RoleSetupTest, OkAddsTheMissingRowWithEveryRightAndTheWholeLimit) {
    // No row is stored beforehand, so the dialog opens with no box checked and an empty limit,
    // unlike the "0" shown for a stored zero.
    Shared_RoleSetup dialog(u"7", u"Jane Roe");
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] {
            EXPECT_TRUE(CheckedCaptions(dialog).empty());
            EXPECT_TRUE(dialog.GetDiscountField().GetText().IsEmpty());
        });
        // The caption says vendors, but the column written is SetupSuppliers.
        ClickCaption(dialog, u"Can Setup Vendors");
        ClickCaption(dialog, u"Can Process Layaways");
        // 100 is the highest limit accepted; the next test has 101 refused.
        TypeInto(dialog, dialog.GetDiscountField(), u"100");
        ClickCaption(dialog, u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(dialog.IsSaved(), 1);
    // Exactly one row is added, with "N" in the flags that were not clicked.
    EXPECT_EQ(StoredRights(),
              (std::vector<std::string>{ExpectedRow({u"SetupSuppliers", u"ProcessLayaways"}, "100")}));
}

TEST_P(RoleSetupTest, OkRewritesTheStoredRowAndALimitAbove100IsRefused) {
    StoreRights({u"IsAdministrator", u"ProcessSales"}, u"12");
    Shared_RoleSetup dialog(u"7", u"Jane Roe");
    const bool open = RunDialog(dialog, [&] {
        // This box is checked from the stored row, so the click takes the right away.
        ClickCaption(dialog, u"Is Administrator");
        ClickCaption(dialog, u"Can Create Purchase Orders");
        TypeInto(dialog, dialog.GetDiscountField(), u"101");
        ClickCaption(dialog, u"OK");
        // Queued between the two OK clicks, so it sees the state right after the refusal, with the
        // dialog still open.
        P().Then([&] {
            EXPECT_EQ(BoxLines(),
                      std::vector<std::string>{"Invalid discount limit: Discount limit must not exceed 100"});
            // The administrator right is already unchecked on the screen, but the row still holds
            // it together with the limit 12.
            EXPECT_EQ(StoredRights(),
                      (std::vector<std::string>{ExpectedRow({u"IsAdministrator", u"ProcessSales"}, "12")}))
                << "nothing saved";
        });
        // The fraction is cut off, not rounded: 15.9 is stored as 15. The boxes clicked before the
        // refusal keep their state and are saved by the second OK.
        TypeInto(dialog, dialog.GetDiscountField(), u"15.9");
        ClickCaption(dialog, u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(dialog.IsSaved(), 1);
    EXPECT_EQ(StoredRights(),
              (std::vector<std::string>{ExpectedRow({u"ProcessSales", u"ProcessPurchaseOrders"}, "15")}));
}

TEST_P(RoleSetupTest, GrantingPaymentDeletionWarnsWhenTheSetupDisablesIt) {
    for (int allowed : {0, 1}) {
        SCOPED_TRACE(allowed);
        // The recorder keeps its boxes from one round to the next.
        Boxes().clear();
        SetPaymentDeletion(allowed);
        Shared_RoleSetup dialog(u"7", u"Jane Roe");
        const bool open = RunDialog(dialog, [&] {
            ClickCaption(dialog, u"Can Delete Payments");
            ClickCaption(dialog, u"OK");
        });
        EXPECT_FALSE(open);
        EXPECT_EQ(dialog.IsSaved(), 1);
        if (allowed != 0) {
            EXPECT_TRUE(BoxLines().empty());
            continue;
        }
        // The warning does not hold up the save: the dialog has closed and reports itself saved.
        // The size is asserted first because the lines below index the box.
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].kind, juxMessageBoxKind::Warning);
        EXPECT_EQ(Boxes()[0].title, juxString(u"Warning"));
        EXPECT_TRUE(
            Boxes()[0].text.StartsWith(u"Even though you are allowing this employee to delete payments", 1));
        // The two windows are the frame and the dialog.
        EXPECT_EQ(Boxes()[0].windowCount, 2u) << "shown before the dialog closes";
    }
}

TEST_P(RoleSetupTest, AFailingUpdateSaysSoAndKeepsTheDialogOpen) {
    StoreRights({u"ViewReports"}, u"10");
    // Set after the row is stored, so that it hits the dialog's save.
    Counting().failUpdates = true;
    Shared_RoleSetup dialog(u"7", u"Jane Roe");
    const bool open = RunDialog(dialog, [&] {
        ClickCaption(dialog, u"Can Issue Refunds");
        ClickCaption(dialog, u"OK");
    });
    // The dialog stays open with the user's input, and the row below still has its old flags and
    // limit.
    EXPECT_TRUE(open);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Error: Error saving the employee permissions"});
    EXPECT_EQ(dialog.IsSaved(), 0);
    EXPECT_EQ(StoredRights(), (std::vector<std::string>{ExpectedRow({u"ViewReports"}, "10")}));
}

TEST_P(RoleSetupTest, AnUnreadableRowIsReportedAndNeverOverwritten) {
    StoreRights({u"ViewReports", u"SetupRoles"}, u"10");
    // Must be set before the dialog runs, because the row is read as it opens.
    Counting().failOpenTable = kUserPermissionsTable;
    Shared_RoleSetup dialog(u"7", u"Jane Roe");
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] {
            EXPECT_EQ(BoxLines(), std::vector<std::string>{"Error: Error loading the employee permissions"})
                << "reported when the dialog opens";
            // Cleared so that the same message found after OK must be a new one.
            Boxes().clear();
        });
        ClickCaption(dialog, u"OK");
        // OK reports the load error again and does not save, so values that were never read cannot
        // replace the stored rights.
        P().Then([&] {
            EXPECT_EQ(BoxLines(), std::vector<std::string>{"Error: Error loading the employee permissions"});
        });
        // OK has left the dialog open, so it takes Cancel to end the loop.
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_FALSE(open) << "Cancel closes";
    EXPECT_EQ(dialog.IsSaved(), 0);
    // The table must be readable again before StoredRights looks at it.
    Counting().failOpenTable = juxString();
    EXPECT_EQ(Counting().updates, 0);
    EXPECT_EQ(StoredRights(), (std::vector<std::string>{ExpectedRow({u"ViewReports", u"SetupRoles"}, "10")}));
}

INSTANTIATE_TEST_SUITE_P(Backends, RoleSetupTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

// Cancel after changing boxes leaves the record-file data file as it was, byte for byte.
class RoleSetupRecordFileTest : public RoleSetupTest {};

TEST_P(RoleSetupRecordFileTest, CancelLeavesTheDataFileByteIdentical) {
    StoreRights({u"ViewReports"}, u"10");
    const std::string path = m_env.DataFilePath().ToUtf8();
    const std::string before = juxTestFolder::ReadAll(path);
    // Without content the comparison at the end would prove nothing.
    ASSERT_FALSE(before.empty());
    Shared_RoleSetup dialog(u"7", u"Jane Roe");
    const bool open = RunDialog(dialog, [&] {
        // Both a flag and the limit are changed, so a write on Cancel would show in the file.
        ClickCaption(dialog, u"Can Issue Refunds");
        TypeInto(dialog, dialog.GetDiscountField(), u"50");
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(dialog.IsSaved(), 0);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print the whole data file as
    // EXPECT_EQ would.
    EXPECT_TRUE(juxTestFolder::ReadAll(path) == before);
}

// Only the record-file back-end, whose data file the test reads. The tests of the base class
// belong to their own suite and are not repeated here.
INSTANTIATE_TEST_SUITE_P(RecordFile, RoleSetupRecordFileTest, ::testing::Values(juxDatabase::TypeRecordFile),
                         EmployeeBackendName);

} // namespace
