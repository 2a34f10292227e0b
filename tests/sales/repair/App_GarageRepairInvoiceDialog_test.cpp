// The repair invoice screen driven by its controls over the sale fixture: its layout, one table of its
// actions (what each leaves on screen, whether the screen closed and with what answer, that no table was
// written), the customer lookup through the choice list, the vehicle button, and its opening by name.
#include "sales/repair/App_GarageRepairInvoiceDialog.h"

#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "sales/juxSalesRegistration.h"
#include "sales/repair/App_VehicleInformationDialog.h"
#include "tests/sales/repair/RepairInvoiceFixture.h"
#include "ui/grids/search/Shared_SearchDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// These columns are read before and after the actions and compared as text, so a write to another
// column of the table does not show here. isActive is among them because a customer is deleted by
// changing that flag, not by removing the row.
const std::vector<juxString> kCustomerColumns = {u"identitycustomerno", u"customername", u"isActive"};

class GarageRepairInvoiceTest : public RepairInvoiceTest {
  protected:
    // Every customer row, to see that nothing was written.
    std::vector<std::string> Customers() { return Rows(u"customers", kCustomerColumns); }
    // The customer's row deleted (made inactive) past the counting wrapper, as another workstation does.
    void DeactivateCustomer(const juxString& number) {
        // The write goes through m_db so that the counter of updates stays at 0, which the lookup
        // test still expects at its end. The ASSERT_ macros leave only this function when they
        // fail; the calling step goes on with the customer still active, and the case then fails
        // on the name shown.
        juxScopedRecordset row(*m_db);
        ASSERT_TRUE(row.OpenActiveRows(u"customers", u"identitycustomerno", number));
        ASSERT_EQ(m_db->RecordsetMoveFirst(row.Id()), 1);
        ASSERT_EQ(m_db->RecordsetSetFieldValue(row.Id(), u"isActive", u"N", -1), 1);
        ASSERT_EQ(m_db->RecordsetUpdate(row.Id(), -1), 1);
    }
};

// ---- Layout -----------------------------------------------------------------------------------------

struct Placement {
    // Null for controls found by their caption. The layout test turns null into an empty string
    // before building its trace, since a std::string must not be made from a null pointer; such a
    // control is then named by its column and row alone.
    const char* what;
    // Finds the control when called instead of holding a reference, because the table of
    // placements is static and outlives the screens it is used on. The layout test passes the same
    // screen for both parameters: getters need its own type, the search by caption only a window.
    std::function<juxComponent&(App_GarageRepairInvoiceDialog&, juxWindow&)> control;
    int column;
    int row;
    int columnSpan;
};

// A missing caption is recorded as a failure and the content pane is returned in its place, so the
// caller still gets a valid reference and the remaining placements are checked in the same run.
juxComponent& ByCaption(juxWindow& window, const char16_t* caption) {
    juxComponent* control = FindByCaption(window, caption);
    EXPECT_NE(control, nullptr) << juxString(caption).ToUtf8();
    return control != nullptr ? *control : *window.GetContentPane();
}

// The lambda keeps the caption's pointer, not a copy of the text, so the caption must live as long
// as the static table; string literals do.
Placement Labelled(const char16_t* caption, int column, int row, int span) {
    return {nullptr,
            [caption](App_GarageRepairInvoiceDialog&, juxWindow& window) -> juxComponent& {
                return ByCaption(window, caption);
            },
            column, row, span};
}

// The getter's type is a template parameter because the getters return references to different
// control classes. The lambda calls it on the screen it is given and returns the result as a
// juxComponent.
template <typename Getter> Placement Member(const char* what, Getter getter, int column, int row, int span) {
    return {what,
            [getter](App_GarageRepairInvoiceDialog& screen, juxWindow&) -> juxComponent& {
                return (screen.*getter)();
            },
            column, row, span};
}

// The two "..." buttons: the first and the second of that caption in layout order.
juxComponent& LookupButton(juxWindow& window, size_t which) {
    // The buttons are all collected before one is picked, so that a third "..." on the screen also
    // fails the count instead of quietly shifting which button is meant.
    std::vector<juxButton*> found;
    for (juxButton* button : ControlsOf<juxButton>(window)) {
        if (button->GetText() == u"...") {
            found.push_back(button);
        }
    }
    // EXPECT_ and not ASSERT_, because a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_EQ(found.size(), 2u);
    if (which < found.size()) {
        return *found[which];
    }
    // Reached when there are too few buttons, for example which = 1 with one button found. The
    // count above has then already failed the test, and the pane only serves as something valid to
    // return.
    return *window.GetContentPane();
}

using Screen = App_GarageRepairInvoiceDialog;

// Built once, on the first call, and shared by later ones. Columns run from 0 to 6 and rows from 0
// to 11. Rows 6, 8 and 10 have no control: they are the narrow spacers of 10, 5 and 5 pixels in
// kExpectedRows. A control added to the screen is checked only once it has an entry here.
const std::vector<Placement>& Placements() {
    static const std::vector<Placement> placements = {
        Labelled(u"Customer:", 0, 0, 1),
        Member("customer field", &Screen::GetCustomerField, 1, 0, 2),
        {"customer ...", [](Screen&, juxWindow& w) -> juxComponent& { return LookupButton(w, 0); }, 3, 0, 1},
        Labelled(u"Vehicle Information:", 0, 1, 1),
        Member("vehicle field", &Screen::GetVehicleField, 1, 1, 2),
        {"vehicle ...", [](Screen&, juxWindow& w) -> juxComponent& { return LookupButton(w, 1); }, 3, 1, 1},
        Labelled(u"New Invoice", 6, 0, 1),
        Labelled(u"Edit Invoice", 6, 1, 1),
        Labelled(u"Job Start Date:", 0, 2, 1),
        Member("job start date", &Screen::GetJobStartDateField, 1, 2, 1),
        Labelled(u"Invoice Number:", 4, 2, 2),
        Member("invoice number field", &Screen::GetInvoiceNumberField, 6, 2, 1),
        Labelled(u"Job Completion Date:", 0, 3, 1),
        Member("job completion date", &Screen::GetJobCompletionDateField, 1, 3, 1),
        Labelled(u"Employee:", 4, 3, 2),
        Member("employee field", &Screen::GetEmployeeField, 6, 3, 1),
        Labelled(u"Odometer In:", 0, 4, 1),
        Member("odometer in field", &Screen::GetOdometerInField, 1, 4, 1),
        Labelled(u"Odometer Out:", 0, 5, 1),
        Member("odometer out field", &Screen::GetOdometerOutField, 1, 5, 1),
        Labelled(u"SKU", 0, 7, 1),
        Member("SKU field", &Screen::GetSkuField, 1, 7, 2),
        Labelled(u"<Enter> to add item", 3, 7, 2),
        Labelled(u"Add Item", 5, 7, 1),
        Labelled(u"Edit Item", 6, 7, 1),
        Member("item grid", &Screen::GetGrid, 0, 9, 7),
        Labelled(u"Delete Item", 0, 11, 1),
        Labelled(u"Save", 5, 11, 1),
        Labelled(u"Cancel", 6, 11, 1),
    };
    return placements;
}

// (position, size) of the pane's columns and rows on the headless 1280 x 1024 screen, where the maximized
// screen is held to 1280 x 730: a pane of 1263 x 690 from (1, 1) with insets of 20 and gaps of 1; the two
// fill columns share 647 pixels (the first takes the odd one), the fill row takes 419.
const std::vector<std::pair<int, int>> kExpectedColumns = {{21, 150},  {172, 130}, {303, 324}, {628, 30},
                                                           {659, 323}, {983, 130}, {1114, 130}};
// The eleven fixed rows take 220 pixels and the eleven gaps 11, so 690 - 40 - 11 - 220 leaves 419
// for the row at index 9, which holds the item grid. The last row ends at 646 + 25 = 671, which is
// the pane's bottom edge, 1 + 690, less the inset of 20. Changing one height moves the position of
// each row below it.
const std::vector<std::pair<int, int>> kExpectedRows = {{21, 25},  {47, 25},   {73, 25},  {99, 25},
                                                        {125, 25}, {151, 25},  {177, 10}, {188, 25},
                                                        {214, 5},  {220, 419}, {640, 5},  {646, 25}};

TEST_P(GarageRepairInvoiceTest, BuildLaysOutTheScreenMaximizedWithEmptyFieldsAndDates) {
    App_GarageRepairInvoiceDialog screen;
    Run(screen, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = Info(screen);
            EXPECT_EQ(juxString(info.title), u"Repair Invoice");
            EXPECT_EQ(screen.IsMaximized(), 1);
            EXPECT_EQ(info.bounds.x, 0);
            // Centred in the 989 pixels the task bar leaves.
            EXPECT_EQ(info.bounds.y, (989 - 730) / 2);
            // The bounds leave the window frame out, so the nominal frame is added back before
            // comparing with the outer size of 1280 x 730.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 1280);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 730);
            EXPECT_EQ(screen.IsAccepted(), 0);
            juxTablePanel& pane = *screen.GetContentPane();
            // The track counts are asserted fatally because the loop below indexes both lists by
            // the table's columns and rows, up to columns[6] and rows[11]. With fewer tracks it
            // would read past their end.
            ASSERT_EQ(pane.GetColumns().size(), 7u);
            ASSERT_EQ(pane.GetRows().size(), 12u);
            for (const Placement& place : Placements()) {
                juxComponent& control = place.control(screen, screen);
                const std::string what = place.what != nullptr ? place.what : "";
                SCOPED_TRACE(what + " at " + std::to_string(place.column) + "," + std::to_string(place.row));
                EXPECT_EQ(control.GetCellColumn(), place.column);
                EXPECT_EQ(control.GetCellRow(), place.row);
                EXPECT_EQ(control.GetColumnSpan(), place.columnSpan);
                EXPECT_EQ(control.GetRowSpan(), 1);
                // The control covers its cells as the pane laid them out (single lines keep their height).
                const auto& columns = pane.GetColumns();
                // The last column a control covers is column + columnSpan - 1. The customer field
                // starts in column 1 with a span of 2, so it ends with column 2: from x = 172 to
                // 303 + 324 = 627, a width of 455 that includes the gap of 1 between the two
                // columns.
                const auto& last = columns[static_cast<size_t>(place.column + place.columnSpan - 1)];
                const juxRect bounds = control.GetBounds();
                EXPECT_EQ(bounds.x, columns[static_cast<size_t>(place.column)].position);
                EXPECT_EQ(bounds.x + bounds.width, last.position + last.size);
                EXPECT_EQ(bounds.y, pane.GetRows()[static_cast<size_t>(place.row)].position);
            }
            // The pane's tracks for this screen: insets of 20, gaps of 1, the two fill columns and the
            // fill row sharing what the fixed ones leave.
            std::vector<std::pair<int, int>> columns;
            // Position and size are copied into pairs so that each list is compared whole, and a
            // mismatch shows every track at once instead of the first wrong one.
            for (const auto& column : pane.GetColumns()) {
                columns.emplace_back(column.position, column.size);
            }
            std::vector<std::pair<int, int>> rows;
            for (const auto& row : pane.GetRows()) {
                rows.emplace_back(row.position, row.size);
            }
            EXPECT_EQ(columns, kExpectedColumns);
            EXPECT_EQ(rows, kExpectedRows);

            for (juxTextField* disabled : {&screen.GetCustomerField(), &screen.GetVehicleField()}) {
                EXPECT_EQ(disabled->IsEnabled(), 0);
            }
            for (juxTextField* open :
                 {&screen.GetOdometerInField(), &screen.GetOdometerOutField(),
                  &screen.GetInvoiceNumberField(), &screen.GetEmployeeField(), &screen.GetSkuField()}) {
                EXPECT_EQ(open->IsEnabled(), 1);
            }
            // The state is a list of name=value strings compared in order, with the grid's rows
            // between jobCompletion and accepted. The grid is empty here, so accepted follows
            // directly. A date that has not been set reads as eight zeros.
            const std::vector<std::string> empty = {
                "customer=", "vehicle=", "odometerIn=",       "odometerOut=",           "invoiceNumber=",
                "employee=", "sku=",     "jobStart=00000000", "jobCompletion=00000000", "accepted=0"};
            EXPECT_EQ(ScreenState(screen), empty);
        });
        ClickCaption(u"Cancel");
    });
}

// The grid: its title and seven text columns, of which only the quantity and the unit price take typing.
TEST_P(GarageRepairInvoiceTest, TheItemGridHasItsTitleAndSevenColumns) {
    App_GarageRepairInvoiceDialog screen;
    Run(screen, [&] {
        Step([&] {
            juxTable& grid = screen.GetGrid();
            EXPECT_EQ(grid.GetTitle(), u"Repair Invoice");
            EXPECT_EQ(grid.IsLocalOpen(), 1);
            EXPECT_EQ(grid.IsBound(), 0);
            EXPECT_EQ(grid.GetRowCount(), 0);
            std::vector<std::string> columns;
            // Each column becomes one string of key, caption, requested width, alignment,
            // editable, kind and visible. In "quantity|QTY|75|2|1|1|1" the width is 75, the
            // alignment 2 and the first 1 after it says the column can be edited; the description
            // has 0 in that place.
            for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
                columns.push_back(column.key.ToUtf8() + "|" + column.caption.ToUtf8() + "|" +
                                  std::to_string(column.requestedWidth) + "|" +
                                  std::to_string(column.alignment) + "|" + std::to_string(column.editable) +
                                  "|" + std::to_string(column.kind) + "|" + std::to_string(column.visible));
            }
            const std::vector<std::string> expected = {"sku|SKU|130|0|0|1|1",
                                                       "description|Description|250|0|0|1|1",
                                                       "category|Category|130|0|0|1|1",
                                                       "quantity|QTY|75|2|1|1|1",
                                                       "unitprice|Unit\nPrice|75|2|1|1|1",
                                                       "taxrate|Tax\nRate|75|2|0|1|1",
                                                       "total|Total|75|2|0|1|1"};
            EXPECT_EQ(columns, expected);
        });
        ClickCaption(u"Cancel");
    });
}

// Every button's caption, command id and picture from the images folder; the two "..." have none.
TEST_P(GarageRepairInvoiceTest, TheButtonsCarryTheirCommandsAndPictures) {
    App_GarageRepairInvoiceDialog screen;
    Run(screen, [&] {
        Step([&] {
            std::vector<std::string> buttons;
            for (juxButton* button : ControlsOf<juxButton>(screen)) {
                buttons.push_back(button->GetText().ToUtf8() + "|" + std::to_string(button->GetCommandId()) +
                                  "|" + button->GetImage().ToUtf8());
            }
            // Sorted so that the test does not depend on the order in which the controls are
            // found. The expected list must therefore stay in byte order: the dots come before the
            // letters, and "Edit Invoice" before "Edit Item". A button without a picture leaves
            // its string ending in a bar.
            std::sort(buttons.begin(), buttons.end());
            const std::vector<std::string> expected = {
                "...|8|",
                "...|9|",
                "Add Item|5|/garage/images/invoiceitem_add.gif",
                "Cancel|2|/garage/images/cancel.gif",
                "Delete Item|7|/garage/images/invoiceitem_delete.gif",
                "Edit Invoice|4|/garage/images/invoice_edit.gif",
                "Edit Item|6|/garage/images/invoiceitem_edit.gif",
                "New Invoice|3|/garage/images/invoice_new.gif",
                "Save|1|/garage/images/save.gif",
            };
            EXPECT_EQ(buttons, expected);
        });
        ClickCaption(u"Cancel");
    });
}

// ---- Actions ----------------------------------------------------------------------------------------

// The screen as the fill of the action cases leaves it, before the grid's rows and the answer.
const std::vector<std::string> kFilled = {
    "customer=Northside Fleet", "vehicle=",     "odometerIn=45210", "odometerOut=45262",
    "invoiceNumber=R-17",       "employee=Sam", "sku=1002",         "jobStart=20260301",
    "jobCompletion=20260302"};
// The values follow the grid's column order, each followed by a bar: SKU 1001, description Widget
// A, no category, quantity 2, then unit price, tax rate and total empty. Both row strings must
// agree with what AddTwoItemLines puts into the grid.
const std::string kFirstRow = "row=1001|Widget A||2||||";
const std::string kSecondRow = "row=2001|Service S||1||||";
const std::string kNothingSelected = "Warning|Nothing selected: Please select the item you wish to delete.";
const std::string kConfirmDelete =
    "Question|Confirm Delete: Are you sure you want to delete the selected item?";

// Joins the parts in the order ScreenState gives them: the nine fields, the grid's rows, the
// answer. Filled({kFirstRow}, "accepted=0") has 9 + 1 + 1 = 11 strings, which is the state after
// the second row was deleted.
std::vector<std::string> Filled(const std::vector<std::string>& rows, const std::string& accepted) {
    std::vector<std::string> state = kFilled;
    state.insert(state.end(), rows.begin(), rows.end());
    state.push_back(accepted);
    return state;
}

// Selects which member of the case is used: Caption clicks the button named by caption, EnterIn
// presses Enter in the control that field returns. The other member stays null or empty and must
// not be read.
enum class Act { Caption, EnterIn };

struct ActionCase {
    const char* name;
    // Two item lines in the grid before the action, the second current.
    bool withItems;
    Act act;
    const char16_t* caption;
    // Set before the screen runs, in every case. Where no question is expected the value has no
    // effect, and the empty list of boxes proves that none was asked.
    int questionAnswer;
    // The screen afterwards; empty: as it was before the action.
    std::vector<std::string> after;
    // "kind|title: text".
    std::vector<std::string> boxes;
    // Whether the screen is still open after the action, compared with what Run returns.
    bool open;
    // The field Enter is pressed in (Act::EnterIn).
    std::function<juxComponent&(App_GarageRepairInvoiceDialog&)> field = {};
};

// Enter in a field, whichever: the screen stays open with what was typed (Save, which keeps nothing,
// never takes Enter).
template <typename Getter> ActionCase EnterIn(const char* name, Getter getter) {
    // The values are matched to the members of ActionCase by position, so a member added or moved
    // there has to be followed here. The empty list after the answer means that the state must
    // equal the one before Enter, including both item rows.
    return {name,
            true,
            Act::EnterIn,
            nullptr,
            kAnswerYes,
            {},
            {},
            true,
            [getter](App_GarageRepairInvoiceDialog& screen) -> juxComponent& { return (screen.*getter)(); }};
}

// Defined below kFilled and the row and box strings because it copies them while the program
// starts, and objects of one source file are initialized from top to bottom. In the New Invoice
// case the item rows vanish with the typed text, but the employee becomes clerk1 and the start
// date 20260314, while the completion date keeps the 20260302 set before.
const ActionCase kActionCases[] = {
    EnterIn("EnterInTheOdometerOutFieldKeepsTheScreen", &Screen::GetOdometerOutField),
    EnterIn("EnterInTheOdometerInFieldKeepsTheScreen", &Screen::GetOdometerInField),
    EnterIn("EnterInTheInvoiceNumberFieldKeepsTheScreen", &Screen::GetInvoiceNumberField),
    EnterIn("EnterInTheEmployeeFieldKeepsTheScreen", &Screen::GetEmployeeField),
    EnterIn("EnterInTheJobStartDateKeepsTheScreen", &Screen::GetJobStartDateField),
    EnterIn("EnterInTheJobCompletionDateKeepsTheScreen", &Screen::GetJobCompletionDateField),
    EnterIn("EnterInTheCustomerFieldKeepsTheScreen", &Screen::GetCustomerField),
    EnterIn("EnterInTheVehicleFieldKeepsTheScreen", &Screen::GetVehicleField),
    {"SaveClosesAtOnceAccepted",
     true,
     Act::Caption,
     u"Save",
     kAnswerYes,
     Filled({kFirstRow, kSecondRow}, "accepted=1"),
     {},
     false},
    {"CancelClosesAtOnceNotAccepted",
     true,
     Act::Caption,
     u"Cancel",
     kAnswerYes,
     Filled({kFirstRow, kSecondRow}, "accepted=0"),
     {},
     false},
    {"NewInvoiceEmptiesTheInvoiceAndKeepsTheCompletionDate",
     true,
     Act::Caption,
     u"New Invoice",
     kAnswerYes,
     {"customer=", "vehicle=", "odometerIn=", "odometerOut=", "invoiceNumber=", "employee=clerk1",
      "sku=", "jobStart=20260314", "jobCompletion=20260302", "accepted=0"},
     {},
     true},
    {"DeleteItemOnAnEmptyGridWarns",
     false,
     Act::Caption,
     u"Delete Item",
     kAnswerYes,
     {},
     {kNothingSelected},
     true},
    {"DeleteItemAnsweredNoKeepsTheRow",
     true,
     Act::Caption,
     u"Delete Item",
     kAnswerNo,
     {},
     {kConfirmDelete},
     true},
    {"DeleteItemAnsweredYesDeletesTheCurrentRow",
     true,
     Act::Caption,
     u"Delete Item",
     kAnswerYes,
     Filled({kFirstRow}, "accepted=0"),
     {kConfirmDelete},
     true},
    {"EditInvoiceDoesNothing", true, Act::Caption, u"Edit Invoice", kAnswerYes, {}, {}, true},
    {"AddItemDoesNothing", true, Act::Caption, u"Add Item", kAnswerYes, {}, {}, true},
    {"EditItemDoesNothing", true, Act::Caption, u"Edit Item", kAnswerYes, {}, {}, true},
    EnterIn("EnterInTheSkuFieldDoesNothing", &Screen::GetSkuField),
};

std::string KindName(juxMessageBoxKind kind) {
    switch (kind) {
    case juxMessageBoxKind::Information:
        return "Information";
    case juxMessageBoxKind::Warning:
        return "Warning";
    case juxMessageBoxKind::Error:
        return "Error";
    case juxMessageBoxKind::Question:
        return "Question";
    }
    // Only a value outside the four kinds gets here. The switch has no default label, so a
    // compiler that checks switches can point out a kind added later.
    return "?";
}

TEST_P(GarageRepairInvoiceTest, EachActionLeavesTheScreenAsTheUserExpectsAndWritesNothing) {
    // Read once before the first case and compared after the last, so a write made by any action
    // in the table is noticed, though not which action made it.
    const std::vector<std::string> customers = Customers();
    for (const ActionCase& c : kActionCases) {
        SCOPED_TRACE(c.name);
        // The recorded boxes belong to the fixture and outlive a case. Without this, the question
        // of one delete case would also be counted for the next.
        m_scope->boxes.clear();
        AnswerQuestions(c.questionAnswer);
        App_GarageRepairInvoiceDialog screen;
        // Declared outside the script because a step fills it while the screen runs and the
        // comparison needs it after Run has returned.
        std::vector<std::string> before;
        const bool open = Run(screen, [&] {
            TypeInto(screen.GetOdometerInField(), u"45210");
            TypeInto(screen.GetOdometerOutField(), u"45262");
            TypeInto(screen.GetInvoiceNumberField(), u"R-17");
            TypeInto(screen.GetEmployeeField(), u"Sam");
            TypeInto(screen.GetSkuField(), u"1002");
            Step([&] {
                // The customer field takes no typing; the lookup's own test fills it.
                screen.GetCustomerField().SetText(u"Northside Fleet");
                screen.GetJobStartDateField().SetDate(u"20260301");
                screen.GetJobCompletionDateField().SetDate(u"20260302");
                if (c.withItems) {
                    AddTwoItemLines(screen.GetGrid());
                }
                // Taken as the last part of the filling and before the action, so that it holds
                // the dates, the customer and the item rows as well as the typed text.
                before = ScreenState(screen);
            });
            if (c.act == Act::EnterIn) {
                PressEnterIn(c.field(screen));
            } else {
                ClickCaption(c.caption);
            }
        });
        EXPECT_EQ(open, c.open);
        // The screen object outlives its window, so the fields can be read even after Save or
        // Cancel has closed it. Deleting with the answer No has an empty after and is compared
        // with before: nine fields, two rows and accepted=0.
        EXPECT_EQ(ScreenState(screen), c.after.empty() ? before : c.after);
        std::vector<std::string> boxes;
        for (const RecordedBox& box : Boxes()) {
            boxes.push_back(KindName(box.kind) + "|" + box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        EXPECT_EQ(boxes, c.boxes);
    }
    // The two checks complete each other: the count shows an update that wrote the same values
    // back, the rows show a change made past the counting wrapper. The invoice tables must be
    // empty even though one case closed the screen with Save.
    EXPECT_EQ(Counting().updates, 0);
    EXPECT_EQ(Customers(), customers);
    EXPECT_TRUE(Rows(u"invoice_header", {u"identityinvoiceno"}).empty());
    EXPECT_TRUE(Rows(u"invoice_detail", {u"identityinvoiceno"}).empty());
}

// The close box ends the screen too, without a question and not accepted.
TEST_P(GarageRepairInvoiceTest, TheCloseBoxClosesWithoutAQuestion) {
    App_GarageRepairInvoiceDialog screen;
    Run(screen, [&] {
        TypeInto(screen.GetOdometerInField(), u"45210");
        // Requested in a step of its own so that the close box comes after the typing, when the
        // screen has a reading that could be lost.
        Step([&] { P().RequestClose(screen.GetHandle()); });
    });
    EXPECT_EQ(screen.IsEnded(), 1);
    EXPECT_EQ(screen.IsAccepted(), 0);
    EXPECT_TRUE(Boxes().empty());
}

// The customer and vehicle fields take no typing: only the lookup fills the customer.
TEST_P(GarageRepairInvoiceTest, TheCustomerAndVehicleFieldsTakeNoTyping) {
    App_GarageRepairInvoiceDialog screen;
    Run(screen, [&] {
        TypeInto(screen.GetCustomerField(), u"Someone");
        TypeInto(screen.GetVehicleField(), u"Truck");
        // The control of this test: two empty fields would also be found if no typing arrived
        // anywhere, so a reading typed the same way must show up in a field that is open.
        TypeInto(screen.GetOdometerInField(), u"100");
        ClickCaption(u"Cancel");
    });
    EXPECT_EQ(screen.GetCustomerField().GetText(), u"");
    EXPECT_EQ(screen.GetVehicleField().GetText(), u"");
    EXPECT_EQ(screen.GetOdometerInField().GetText(), u"100") << "the typing reached the screen";
}

// ---- Customer lookup --------------------------------------------------------------------------------

struct LookupCase {
    const char* name;
    // Shown before the lookup.
    const char16_t* shownBefore;
    // Chosen by its number; empty: the choice list is cancelled.
    const char16_t* chosen;
    // The chosen customer's row made inactive by another workstation while the list is open.
    bool rowGoneMeanwhile;
    // Narrow text, unlike the members above, because it is compared with the field's text
    // converted to UTF-8.
    const char* shownAfter;
};

// The cases share one database, and each expects 5001 and 5002 in the list. A case placed after
// the one that makes 5002 inactive would find only 5001.
const LookupCase kLookupCases[] = {
    {"AChosenCustomerShowsItsName", u"", u"5001", false, "Northside Fleet"},
    {"ChoosingAnotherReplacesTheName", u"Northside Fleet", u"5002", false, "Lakeview Taxis"},
    {"CancellingChangesNothing", u"Northside Fleet", u"", false, "Northside Fleet"},
    // Last: the row stays inactive.
    {"ACustomerThatCannotBeLoadedLeavesTheFieldEmpty", u"Northside Fleet", u"5002", true, ""},
};

TEST_P(GarageRepairInvoiceTest, TheCustomerLookupChoosesAnActiveCustomerAndShowsItsName) {
    for (const LookupCase& c : kLookupCases) {
        SCOPED_TRACE(c.name);
        App_GarageRepairInvoiceDialog screen;
        std::string title;
        std::vector<std::string> columns;
        std::vector<std::string> listed;
        Run(screen, [&] {
            Step([&] { screen.GetCustomerField().SetText(c.shownBefore); });
            // The click is a step of its own, and the list it opens is looked for in the next one.
            Step([&] { ClickNow(LookupButton(screen, 0)); });
            Step([&] {
                auto* search = FindOpenDialog<Shared_SearchDialog>(P());
                // A fatal failure leaves only this step. The title and the lists then stay empty,
                // so the comparisons after the run fail as well.
                ASSERT_NE(search, nullptr) << "the customer \"...\" opened no choice list";
                title = juxString(Info(*search).title).ToUtf8();
                for (const juxTable::ListBaseColumn& column : search->GetGrid().GetColumns()) {
                    if (column.visible != 0) {
                        columns.push_back(column.key.ToUtf8() + "|" + column.caption.ToUtf8());
                    }
                }
                juxTable& grid = search->GetGrid();
                // The numbers are read before the row is made inactive, so the last case still
                // lists both customers. They are trimmed so that padding in the key column does
                // not matter.
                for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                    juxString number;
                    grid.GetCellValue(row, u"identitycustomerno", number);
                    listed.push_back(number.Trim().ToUtf8());
                }
                // The order matters: the list already holds the row when it becomes inactive, so
                // it can still be chosen, and only the loading after the choice finds it gone. The
                // field must then be empty and not keep Northside Fleet, the name shown before.
                if (c.rowGoneMeanwhile) {
                    DeactivateCustomer(c.chosen);
                }
                AnswerSearchDialog(P(), u"identitycustomerno", c.chosen);
            });
            ClickCaption(u"Cancel");
        });
        EXPECT_EQ(title, "Please select a customer");
        EXPECT_EQ(columns,
                  (std::vector<std::string>{"identitycustomerno|Customer#", "customername|Customer Name",
                                            "customerzipcode|Zipcode", "customertelephone|Telephone"}));
        // Sorted because the test is about which customers are offered, not about their order in
        // the list.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, (std::vector<std::string>{"5001", "5002"})) << "active customers only";
        EXPECT_EQ(screen.GetCustomerField().GetText().ToUtf8(), c.shownAfter);
        EXPECT_EQ(screen.GetVehicleField().GetText(), u"");
    }
    EXPECT_EQ(Counting().updates, 0);
}

// ---- Vehicle ----------------------------------------------------------------------------------------

// The vehicle "..." opens the vehicle dialog over the screen; whatever it is left with, the screen's
// vehicle field stays empty.
TEST_P(GarageRepairInvoiceTest, TheVehicleDialogLeavesTheVehicleFieldEmpty) {
    // OK is the telling case: the dialog closes with a VIN and a make filled in, and still nothing
    // reaches the screen's field.
    for (const char16_t* leave : {u"OK", u"Cancel"}) {
        SCOPED_TRACE(juxString(leave).ToUtf8());
        App_GarageRepairInvoiceDialog screen;
        // Set only after the dialog was found. Without it the test could not tell a dialog that
        // changes nothing from a button that opens nothing, as the vehicle field is empty either
        // way.
        bool opened = false;
        Run(screen, [&] {
            Step([&] { ClickNow(LookupButton(screen, 1)); });
            Step([&] {
                auto* vehicle = FindOpenDialog<App_VehicleInformationDialog>(P());
                ASSERT_NE(vehicle, nullptr) << "the vehicle \"...\" opened no vehicle dialog";
                opened = true;
                vehicle->GetVinField().SetText(u"1FTRX18W1XKA12345");
                vehicle->GetMakeField().SetText(u"Ford");
                ClickNow(*FindByCaption(*vehicle, leave));
            });
            // The vehicle dialog has a Cancel button too, so it is checked to be gone before the
            // screen's own Cancel is clicked.
            Step([&] { EXPECT_EQ(FindOpenDialog<App_VehicleInformationDialog>(P()), nullptr); });
            ClickCaption(u"Cancel");
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(screen.GetVehicleField().GetText(), u"");
    }
}

// ---- Opening by name --------------------------------------------------------------------------------

// The sales module registers the screen under the name the main window's Repair Invoice button opens.
TEST_P(GarageRepairInvoiceTest, TheRegisteredNameOpensTheScreen) {
    // The entries are cleared first so that the name can only come from the sales registration
    // below, and again at the end so that later tests do not find them.
    juxClearRegisteredEntries();
    juxRegisterSalesEntries();
    TestFrame frame;
    bool found = false;
    juxScreenAnswer answer;
    std::string title;
    // The screen is created by the registry, so the test has no object of its own to pass to Run
    // and queues its steps on the platform directly. The next step finds the screen open and
    // cancels it; the answer is looked at only after the frame has ended.
    P().Then([&] { answer = juxOpenScreen(u"App_GarageRepairInvoiceDialog", &frame, {}, &found); });
    P().Then([&] {
        auto* screen = FindOpenDialog<App_GarageRepairInvoiceDialog>(P());
        ASSERT_NE(screen, nullptr);
        title = juxString(Info(*screen).title).ToUtf8();
        ClickNow(*FindByCaption(*screen, u"Cancel"));
    });
    // Queued last, since the frame must be closed for its Run to return.
    P().Then([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    juxClearRegisteredEntries();
    EXPECT_TRUE(found);
    // The result is 1 although the screen was left with Cancel, so it must not be read as the
    // screen having been accepted.
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(title, "Repair Invoice");
    EXPECT_TRUE(Boxes().empty()) << "no \"not part of this build\" box";
}

// A TEST_P has no instances until its suite is instantiated, so the tests above run only through
// this line, once for each database type listed.
INSTANTIATE_TEST_SUITE_P(Sqlite, GarageRepairInvoiceTest, ::testing::Values(juxDatabase::TypeSqlite),
                         SalesBackendName);

} // namespace
