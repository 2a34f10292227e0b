// The vendor setup driven as a user would, on the record-file database, an SQLite file and the MariaDB
// test server: the form's checks and what a save stores, the ZIP code and the telephone masks, the three
// ways the dialog runs (opened by name as its openers open it), the right, Delete, and the layouts.
#include "inventory/products/Shared_InventorySetup.h"
#include "inventory/setup/Shared_DepartmentSetup.h"
#include "inventory/vendors/Shared_VendorSetup.h"
#include "inventory/vendors/SupplierRecords.h"

#include "VendorSetupFixture.h"
#include "core/SUPPLIERINFO.h"
#include "core/juxRegisteredServices.h"
#include "inventory/juxInventoryRegistration.h"
#include "output/labels/Shared_LabelMaker.h"
#include "platform/window/VirtualKey.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Adds read-back and typing helpers to the vendor fixture. The tests queue user actions through
// Step, Click and TypeInto inside a Run or Open call, then compare the stored rows and the
// recorded boxes once the run is over. What a step writes to is captured by reference, so those
// locals must be declared outside the run.
class VendorSetupDialogTest : public VendorSetupTest {
  protected:
    // number|name|city|state|zip|telephone|contact phone|extension of every stored row.
    std::vector<std::string> Vendors() {
        // Reads the table itself, so inactive vendors show up here though the list leaves them
        // out. Empty columns keep their bars: a vendor with just a number and a name reads
        // "21|Gone Oil||||||".
        return Rows(u"suppliers",
                    {u"identitysupplierno", u"suppliername", u"suppliercity", u"supplierstate",
                     u"supplierzipcode", u"suppliertelephone", u"contactphone", u"contactextension"});
    }
    // Types into a masked field as a user does, after a click into it.
    void TypeIntoMasked(juxWindow& window, juxMaskedField& field, const std::u16string& text) {
        Step([this, &window, &field] {
            P().Advance(600);
            ClickControl(P(), window, field);
        });
        // The click may leave the caret anywhere in the mask, so Home comes first and the digits
        // fill it from its first place. The text is captured by value, so the step keeps its own
        // copy however long the caller's string lives.
        Step([this, text] {
            P().Key(platform::vk::Home);
            P().TypeText(text);
        });
    }
    // Opens the registered screen as its openers do and plays the steps inside it.
    DialogOverFrameRun Open(const juxScreenArguments& arguments, juxScreenAnswer& answer,
                            const std::function<void()>& steps) {
        // The dialog is created behind the registered name, so a test has no object of its own to
        // drive; the steps must look it up with FindOpenDialog while it is open.
        return RunEntryOverFrame<Shared_VendorSetup>(
            P(),
            [&](juxComponent* parent) {
                // The answer is filled when the screen returns, so it can be checked after the run
                // but not from a step inside it.
                answer = juxOpenScreen(u"Shared_VendorSetup", parent, arguments);
                return answer.result;
            },
            steps);
    }
};

TEST_P(VendorSetupDialogTest, TheFormRefusesAnEmptyNameAndTheNameOfAnActiveVendorOfANewOneOnly) {
    Shared_VendorSetup setup(0);
    std::vector<std::string> boxesAfter;
    std::vector<int> formShowing;
    const bool open = Run(setup, [&] {
        Click(u"New");
        Click(u"Save");
        TypeInto(setup, setup.GetForm().GetNameField(), u"Fuel Co");
        Click(u"Save");
        // Taken after both refusals: 1 means that the form stayed up with what the user had typed,
        // ready to be corrected.
        Step([&] { formShowing.push_back(setup.GetForm().IsShowing()); });
        // The name of an inactive vendor is free.
        TypeInto(setup, setup.GetForm().GetNameField(), u"Gone Oil");
        Click(u"Save");
        Step([&] {
            formShowing.push_back(setup.GetForm().IsShowing());
            // Keeps the boxes shown so far. Comparing the final list with this copy proves that
            // the rename below added none.
            boxesAfter = BoxLines();
        });
        // A renamed vendor is not checked: Candy Supply takes the name of Fuel Co.
        ClickRow(setup, setup.GetList().GetGrid(), 1, true);
        Step([&] { formShowing.push_back(setup.GetForm().IsShowing()); });
        TypeInto(setup, setup.GetForm().GetNameField(), u"Fuel Co");
        Click(u"Save");
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(boxesAfter, (std::vector<std::string>{
                              "Error: Please enter a supplier name",
                              "Duplicate name found: Another supplier with the same name already exists!"}));
    EXPECT_EQ(BoxLines(), boxesAfter) << "the rename shows nothing";
    EXPECT_EQ(formShowing, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(Vendors(), (std::vector<std::string>{"20|Fuel Co|Tulsa|OK||9185550100||12", "21|Gone Oil||||||",
                                                   "22|Fuel Co|Chicago|IL||||", "31|Gone Oil||||||"}));
    // The counter starts at 30 and one vendor was stored, so it must stand at 31: neither the two
    // refused saves nor the rename may use up a number.
    EXPECT_EQ(Counter(u"IDENTITYSUPPLIERNO"), "31");
}

TEST_P(VendorSetupDialogTest, ZipCodesFillCityAndStateAndTelephonesKeepTheirDigits) {
    Shared_VendorSetup setup(0);
    std::vector<std::string> seen;
    // Notes city and state as "city|state" at the moment the step plays. The four calls below give
    // the entries "Chicago|IL", "Elsewhere|IL", "New York|NY" and, after reopening, "New York|NY".
    auto look = [&] {
        Step([&] {
            Shared_VendorSetupForm& form = setup.GetForm();
            seen.push_back(form.GetCityField().GetText().ToUtf8() + "|" +
                           form.GetStateList().GetSelectedValue().ToUtf8());
        });
    };
    Run(setup, [&] {
        Click(u"New");
        TypeInto(setup, setup.GetForm().GetNameField(), u"Station Parts");
        TypeInto(setup, setup.GetForm().GetZipField(), u"60601");
        // Typing into another field moves the user out of the ZIP field before the look. The
        // account number is typed twice in this test and still stored as "A-1", since TypeInto
        // replaces what a field holds.
        TypeInto(setup, setup.GetForm().GetAccountField(), u"A-1");
        look();
        // A code the file does not hold leaves both as they were.
        TypeInto(setup, setup.GetForm().GetCityField(), u"Elsewhere");
        // City was overtyped just before and State still holds IL from 60601, so the expected
        // "Elsewhere|IL" shows that neither value is cleared or looked up afresh.
        TypeInto(setup, setup.GetForm().GetZipField(), u"60602");
        TypeInto(setup, setup.GetForm().GetAccountField(), u"A-1");
        look();
        // A code that is found overwrites even a city typed by hand: "Elsewhere" becomes "New
        // York" and IL becomes NY.
        TypeInto(setup, setup.GetForm().GetZipField(), u"10001");
        TypeIntoMasked(setup, setup.GetForm().GetTelephoneField(), u"3125550100");
        TypeIntoMasked(setup, setup.GetForm().GetContactPhoneField(), u"2125550199");
        TypeInto(setup, setup.GetForm().GetExtensionField(), u"7");
        look();
        Step([&] {
            Shared_VendorSetupForm& form = setup.GetForm();
            // GetText gives the masked form, "(312) 555-0100", while GetValue further down gives
            // the bare digits "3125550100", which is also what the table must hold.
            seen.push_back(form.GetTelephoneField().GetText().ToUtf8());
            seen.push_back(form.GetContactPhoneField().GetText().ToUtf8());
        });
        Click(u"Save");
        // An edit shows the stored vendor again, the state by its value.
        ClickRow(setup, setup.GetList().GetGrid(), 2, true);
        look();
        Step([&] { seen.push_back(setup.GetForm().GetTelephoneField().GetValue().ToUtf8()); });
        Click(u"Cancel");
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Chicago|IL", "Elsewhere|IL", "New York|NY", "(312) 555-0100",
                                              "(212) 555-0199", "New York|NY", "3125550100"}));
    EXPECT_EQ(BoxLines(), std::vector<std::string>{});
    const std::vector<std::string> rows =
        Rows(u"suppliers",
             {u"identitysupplierno", u"accountno", u"suppliername", u"suppliercity", u"supplierstate",
              u"supplierzipcode", u"suppliertelephone", u"contactphone", u"contactextension"});
    ASSERT_EQ(rows.size(), 4u);
    // Index 3 here counts table rows, 20, 21, 22 and 31, unlike the list index above. The ZIP code
    // and the account number hold what was typed last.
    EXPECT_EQ(rows[3], "31|A-1|Station Parts|New York|NY|10001|3125550100|2125550199|7");
}

// Letters typed together into the closed State list pick the state whose code they spell, not the
// first state of the last letter: a vendor in Atlanta is saved in GA, one in Austin in TX.
TEST_P(VendorSetupDialogTest, LettersTypedIntoTheStateListPickTheStateTheySpell) {
    // These join IL, NY and OK from the fixture to make wrong picks visible. If each letter
    // searched alone, "ga" would end on AK, the first state with A, and "tx" would stay on TN, as
    // no state begins with X. They are added before the dialog is built so that its list can hold
    // them.
    for (const char16_t* code : {u"AK", u"AL", u"GA", u"TN", u"TX"}) {
        AddRow(u"states", {{u"abbreviation", code}, {u"statename", code}, {u"isActive", u"Y"}});
    }
    const struct {
        const char16_t* name;
        const char16_t* typed;
    } vendors[] = {{u"Peach Parts", u"ga"}, {u"Lone Star Oil", u"tx"}};
    Shared_VendorSetup setup(0);
    Run(setup, [&] {
        for (const auto& vendor : vendors) {
            Click(u"New");
            TypeInto(setup, setup.GetForm().GetNameField(), vendor.name);
            Step([&] {
                // Focus is set directly because a click could drop the list open, and the case is
                // about the closed one. Both letters go in one call, so they arrive together as
                // one word; they are lower case while the codes are upper case.
                setup.SetFocusTo(&setup.GetForm().GetStateList());
                P().TypeText(vendor.typed);
            });
            Click(u"Save");
        }
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{});
    const std::vector<std::string> rows = Vendors();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3], "31|Peach Parts||GA||||");
    // The second vendor shows that the letters typed for the first are not carried over: "tx" must
    // not be read as a continuation of "ga".
    EXPECT_EQ(rows[4], "32|Lone Star Oil||TX||||");
}

TEST_P(VendorSetupDialogTest, EachModeOpenedByNameAnswersWhatItPicked) {
    // Must come before the first Open, since juxOpenScreen finds the dialog by its registered
    // name.
    juxRegisterInventoryEntries();
    // What the user does in the open dialog. SaveNew and CancelNew use the form, the others use
    // the list; DoubleClick is complete in one action, while SelectButton first marks a row and
    // then presses Select.
    enum class Act { SaveNew, CancelNew, DoubleClick, SelectButton, SelectOnEmptyList };
    const struct {
        const char* name;
        // Above 0 the dialog offers Select; -1 stands for an opener that gave no select mode, and
        // a double click then edits instead of picking.
        int selectMode;
        bool pickMode;
        Act act;
        std::string picked;
        std::vector<std::string> boxes;
        // Whether the dialog is still up when the steps are over: a pick or a cancel ends it, an
        // edit or a refused Select does not.
        bool openAfter;
        // Vendors stored after the case. The cases share one database, so their order counts: the
        // first adds number 31 to the three of the fixture, the next ones keep all 4, and the last
        // empties the table.
        size_t rows;
    } cases[] = {
        {"pick mode, Save", 1, true, Act::SaveNew, "31", {}, false, 4},
        {"pick mode, Cancel", 1, true, Act::CancelNew, "", {}, false, 4},
        {"select mode, double click", 1, false, Act::DoubleClick, "22", {}, false, 4},
        {"select mode, Select", 1, false, Act::SelectButton, "22", {}, false, 4},
        {"not given select mode, double click edits", -1, false, Act::DoubleClick, "", {}, true, 4},
        {"select mode, Select on an empty list",
         1,
         false,
         Act::SelectOnEmptyList,
         "",
         {"No records found: There are no existing vendors to select; please click on the <New> button to "
          "add a "
          "vendor first."},
         true,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        if (c.act == Act::SelectOnEmptyList) {
            ClearTable(u"suppliers");
        }
        juxScreenArguments arguments;
        arguments.selectMode = c.selectMode;
        arguments.pickMode = c.pickMode;
        // Preset to values no case expects, so an empty pick in the result proves that the opening
        // wrote it and did not just leave the answer alone.
        juxScreenAnswer answer{-1, u"unset"};
        // In these three, -1 means that the step never looked, which keeps it apart from 0 for
        // hidden.
        int selectShowing = -1;
        int listShowing = -1;
        int formShowing = -1;
        const DialogOverFrameRun run = Open(arguments, answer, [&] {
            Step([&] {
                auto* setup = FindOpenDialog<Shared_VendorSetup>(P());
                // A failed ASSERT leaves just this step's lambda; the rest of the case still runs,
                // and the checks below then see the -1 values.
                ASSERT_NE(setup, nullptr);
                selectShowing = setup->GetList().GetSelectButton().IsShowing();
                listShowing = setup->GetList().IsShowing();
                const std::vector<juxRect>& lines = setup->GetList().GetGrid().GetRowRects();
                if (c.act == Act::SaveNew) {
                    // No click on New is needed, because pick mode comes up with the form already
                    // showing.
                    setup->GetForm().GetNameField().SetText(u"Roadside Ice");
                }
                if (c.act == Act::DoubleClick || c.act == Act::SelectButton) {
                    // The second line must exist before it is indexed. It belongs to vendor 22, as
                    // the inactive 21 is not listed, and that is why the picking cases expect
                    // "22".
                    ASSERT_GT(lines.size(), 1u);
                    const int x = lines[1].x + lines[1].width / 2;
                    const int y = lines[1].y + lines[1].height / 2;
                    P().Advance(600);
                    if (c.act == Act::DoubleClick) {
                        P().DoubleClick(setup->GetHandle(), x, y);
                    } else {
                        // A single click just marks the row; the answer comes from the Select
                        // button pressed in the next step.
                        P().Click(setup->GetHandle(), x, y);
                    }
                }
            });
            if (c.act == Act::SaveNew) {
                Click(u"Save");
            } else if (c.act == Act::CancelNew) {
                Click(u"Cancel");
            } else if (c.act == Act::SelectButton || c.act == Act::SelectOnEmptyList) {
                Click(u"Select");
            }
            Step([&] {
                // A pick, save or cancel has ended the dialog by now, so it is read only if it is
                // found and not ended; otherwise formShowing stays -1.
                if (auto* setup = FindOpenDialog<Shared_VendorSetup>(P());
                    setup != nullptr && !setup->IsEnded()) {
                    formShowing = setup->GetForm().IsShowing();
                }
            });
        });
        EXPECT_EQ(answer.picked.ToUtf8(), c.picked);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(run.open, c.openAfter);
        // Pick mode wins over select mode: 1 without pick mode shows the button, while 1 with pick
        // mode and -1 both hide it.
        EXPECT_EQ(selectShowing, c.selectMode > 0 && !c.pickMode ? 1 : 0);
        EXPECT_EQ(listShowing, c.pickMode ? 0 : 1) << "pick mode never shows the list";
        // Applies to the one case opened without a select mode, where the double click must bring
        // up the form and pick nothing.
        if (c.act == Act::DoubleClick && c.openAfter) {
            EXPECT_EQ(formShowing, 1) << "the double click edited";
        }
        EXPECT_EQ(Vendors().size(), c.rows);
        if (c.act == Act::SaveNew) {
            SUPPLIERINFO picked;
            // Feeds the picked number back through the reader, as an opener would, to prove that
            // it names a stored, active vendor. The name is trimmed before comparing because a
            // back-end may return it padded with blanks.
            ASSERT_TRUE(LoadSupplierInfo(answer.picked, picked));
            EXPECT_EQ(picked.suppliername.Trimmed(), u"Roadside Ice");
        }
    }
}

TEST_P(VendorSetupDialogTest, WithoutTheRightNoModeOpens) {
    juxRegisterInventoryEntries();
    // Replaces the rights given in SetUp. The user stays logged in and lacks just SetupSuppliers,
    // so the refusal comes from the right and not from the login.
    LogIn(false);
    for (const bool pickMode : {false, true}) {
        for (const int selectMode : {0, 1}) {
            SCOPED_TRACE(std::to_string(selectMode) + (pickMode ? " pick" : ""));
            m_scope->boxes.clear();
            juxScreenArguments arguments;
            arguments.selectMode = selectMode;
            arguments.pickMode = pickMode;
            juxScreenAnswer answer{-1, u"unset"};
            // Starts as true, so the check below fails unless the step really ran and found no
            // dialog.
            bool shown = true;
            const DialogOverFrameRun run = Open(arguments, answer, [&] {
                Step([&] { shown = FindOpenDialog<Shared_VendorSetup>(P()) != nullptr; });
            });
            EXPECT_FALSE(run.open);
            EXPECT_FALSE(shown);
            // The boxes are cleared for each of the four combinations, so this also proves that a
            // refusal is told once and not repeated.
            EXPECT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
            EXPECT_EQ(answer.picked, u"");
        }
    }
    EXPECT_EQ(Vendors().size(), 3u);
}

TEST_P(VendorSetupDialogTest, TheListRefusesAnEmptyNameAndDeleteRemovesTheRow) {
    Shared_VendorSetup setup(0);
    Run(setup, [&] {
        Step([&] {
            SUPPLIERINFO unnamed;
            // Calls the list directly, because the form stops an empty name earlier with a text of
            // its own. Both calls must return 0, but the single "vendor name" box expected below
            // shows that a null record is refused silently.
            EXPECT_EQ(setup.GetList().SaveRecord(&unnamed), 0);
            EXPECT_EQ(setup.GetList().SaveRecord(nullptr), 0);
        });
        ClickRow(setup, setup.GetList().GetGrid(), 0);
        // The answer is set in a step of its own so that it keeps its place between the clicks.
        // After No the row must survive and stay selected, since the second Delete asks again
        // without a new click on the list.
        Step([&] { m_scope->SetQuestionAnswer(kAnswerNo); });
        Click(u"Delete");
        Step([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
        Click(u"Delete");
    });
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "Error: Please enter a vendor name",
                              "Confirm Deletion: Are you sure you want to delete the selected record?",
                              "Confirm Deletion: Are you sure you want to delete the selected record?"}));
    // Vendor 20, the first row of the list, is gone from the table, and its neighbours, the
    // inactive 21 among them, are untouched.
    EXPECT_EQ(Vendors(), (std::vector<std::string>{"21|Gone Oil||||||", "22|Candy Supply|Chicago|IL||||"}));
}

// Enter in a field of the form saves the vendor as Save does; in the list it saves nothing.
TEST_P(VendorSetupDialogTest, EnterInTheFormSaves) {
    Shared_VendorSetup setup(0);
    Run(setup, [&] {
        // Pressed while the list is showing. Had it saved anything, the new vendor below would not
        // be the fourth row with number 31.
        Step([&] { P().Key(platform::vk::Return); });
        Click(u"New");
        TypeInto(setup, setup.GetForm().GetNameField(), u"Enter Parts");
        Step([&] { P().Key(platform::vk::Return); });
        Step([&] { EXPECT_TRUE(setup.GetList().IsShowing()) << "saved, the list shows again"; });
    });
    const std::vector<std::string> rows = Vendors();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3], "31|Enter Parts||||||");
}

// Tab walks each form as it stands on the screen, the fields of one titled box before the next box's,
// line by line and left to right, then its option groups, then its buttons, and wraps: what a user
// types after the ZIP code lands in City, not in Telephone.
TEST_P(VendorSetupDialogTest, TabWalksEachSetupFormInItsScreenOrder) {
    // The product setup asks for its own right; the label maker is opened from the reports.
    UserRights rights;
    // SetUserRights replaces the whole set, so the vendor right of the fixture has to be given
    // again beside the one for products.
    rights.SetupSuppliers = 1;
    rights.SetupProducts = 1;
    g_theApp().SetUserRights(rights);
    Shared_VendorSetup vendors(0);
    Shared_DepartmentSetup departments(0);
    Shared_InventorySetup products(0, 0, 0);
    Shared_LabelMaker labels;
    Shared_VendorSetupForm& v = vendors.GetForm();
    Shared_DepartmentSetupForm& d = departments.GetForm();
    Shared_InventorySetupForm& p = products.GetForm();
    // One form to walk. It refers to the dialogs built above and holds pointers to their controls,
    // so those dialogs must outlive the table.
    struct Form {
        const char* name;
        juxDialog& dialog;
        // The button that shows the form; null when it shows at once.
        const char16_t* opener;
        // In the order Tab walks them: the fields, the option groups, then the buttons by caption.
        std::vector<juxComponent*> fields;
        std::vector<const char16_t*> buttons;
        const char16_t* close;
    };
    const Form forms[] = {
        {"vendors",
         vendors,
         u"New",
         {&v.GetAccountField(), &v.GetNameField(), &v.GetAddressField(), &v.GetZipField(), &v.GetCityField(),
          &v.GetStateList(), &v.GetTelephoneField(), &v.GetFaxField(), &v.GetContactNameField(),
          &v.GetEmailField(), &v.GetContactPhoneField(), &v.GetExtensionField()},
         {u"Save", u"Cancel"},
         u"Cancel"},
        {"departments",
         departments,
         u"New",
         {&d.GetNameField(), &d.GetLocationField(), &d.GetNoteField(), &d.GetReportSeparatelyBox()},
         {u"Save", u"Cancel"},
         u"Cancel"},
        // What is typed after the name lands in the address, not in the label type; the preview, which
        // scrolls, stands under the fields.
        {"label maker",
         labels,
         nullptr,
         {&labels.GetName(), &labels.GetAddress(), &labels.GetCity(), &labels.GetState(),
          &labels.GetZipcode(), &labels.GetNumberOfPages(), &labels.GetPreview(), &labels.GetLabelType()},
         {u"Print", u"Close"},
         u"Close"},
        // Each box's fields before the next box's: Last Cost follows Wholesale Price, not Bin#. The tab
        // bar stands above the boxes; the buttons a new product cannot use yet are disabled.
        {"products",
         products,
         u"New",
         {&p.GetTabs().GetTabBar(), &p.GetSkuField(), &p.GetNameField(), &p.GetManufacturerCodeField(),
          &p.GetVendorCodeField(), &p.GetTaxCodeList(), &p.GetDepartmentList(), &p.GetCategoryList(),
          &p.GetBinField(), &p.GetIsServiceBox(), &p.GetPackageBox(), &p.GetPriceField(),
          &p.GetWholesalePriceField(), &p.GetLastCostField(), &p.GetReturnPriceField()},
         {u"Rename SKU", u"Product Options", u"Price Levels", u"Package Items", u"Save", u"Cancel"},
         u"Cancel"},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        std::vector<int32_t> expected;
        std::vector<int32_t> walked;
        std::vector<std::string> captions;
        Run(form.dialog, [&] {
            if (form.opener != nullptr) {
                Click(form.opener);
            }
            // Runs after the opener's click, once the form is up. The expected ids are the fields,
            // then the buttons found by caption, then the first field again for the wrap.
            Step([&] {
                for (juxComponent* field : form.fields) {
                    expected.push_back(field->GetId());
                }
                for (const char16_t* caption : form.buttons) {
                    juxComponent* button = FindByCaption(form.dialog, juxString(caption));
                    ASSERT_NE(button, nullptr);
                    expected.push_back(button->GetId());
                }
                expected.push_back(form.fields.front()->GetId());
                // The walk starts from a known place, and that place is noted as its first entry.
                form.dialog.SetFocusTo(form.fields.front());
                walked.push_back(g_theApp().GetFocusedComponentId());
            });
            // One Tab per control brings the focus back to the start: the vendor form has 12
            // fields and 2 buttons, so 14 presses give 15 ids with the starting one. The count
            // comes from the table because expected is filled only inside a step.
            for (size_t i = 0; i < form.fields.size() + form.buttons.size(); ++i) {
                Step([&] { P().Key(platform::vk::Tab); });
                // The focus is read in a separate step, after the one that pressed the key.
                Step([&] {
                    walked.push_back(g_theApp().GetFocusedComponentId());
                    juxComponent* focused = form.dialog.GetContentPane()->FindComponentById(walked.back());
                    // Serves the failure message alone, so that a wrong order can be read as class
                    // and caption instead of bare ids; "?" marks a focus outside the content pane.
                    captions.push_back(focused != nullptr ? focused->GetClassName().ToUtf8() + ":" +
                                                                focused->GetCaption().ToUtf8()
                                                          : "?");
                });
            }
            Click(form.close);
        });
        EXPECT_EQ(walked, expected) << ::testing::PrintToString(captions);
    }
}

TEST_P(VendorSetupDialogTest, TheListAndFormLayouts) {
    // Built in select mode, which is why Select appears among the button captions expected below.
    Shared_VendorSetup setup(1);
    Run(setup, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(setup.GetHandle());
            EXPECT_EQ(juxString(info.title), u"Vendor Setup");
            // The bounds leave out the window frame, so the nominal frame is added back before
            // comparing with the full 800 by 450.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 800);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 450);
            Shared_VendorSetupList& list = setup.GetList();
            EXPECT_EQ(list.GetGrid().GetTitle(), u"Vendor List");
            std::vector<std::string> columns;
            for (const juxTable::ListBaseColumn& column : list.GetGrid().GetColumns()) {
                columns.push_back(column.key.ToUtf8() + ":" + std::to_string(column.kind));
            }
            EXPECT_EQ(columns, (std::vector<std::string>{"suppliername:1", "suppliercity:1",
                                                         "supplierstate:1", "suppliertelephone:15"}));
            const juxRect grid = list.GetGrid().GetBounds();
            const juxRect panel = list.GetBounds();
            EXPECT_NEAR(grid.width, panel.width, 4);
            // The grid takes what is left above a gap of 10 and a button row of 30, so a panel 300
            // high would give it about 260.
            EXPECT_NEAR(grid.height, panel.height - 40, 6) << "rows fill, 10, 30";
            std::vector<std::string> captions;
            for (juxButton* button : ControlsOf<juxButton>(setup)) {
                captions.push_back(button->GetText().ToUtf8());
                // All the buttons stand on one line, 30 above the lower edge of the panel. Save
                // and Cancel must not turn up here, as the form is not showing yet.
                EXPECT_NEAR(button->GetBounds().y, panel.y + panel.height - 30, 1);
            }
            EXPECT_EQ(captions, (std::vector<std::string>{"New", "Edit", "Delete", "Select", "Close"}));
        });
        Click(u"New");
        Step([&] {
            Shared_VendorSetupForm& form = setup.GetForm();
            EXPECT_NE(FindByCaption(setup, u"Vendor Information"), nullptr);
            const juxRect account = form.GetAccountField().GetBounds();
            const juxRect name = form.GetNameField().GetBounds();
            const juxRect address = form.GetAddressField().GetBounds();
            EXPECT_NEAR(account.width, 200, 3);
            EXPECT_NEAR(name.width, 400, 3);
            EXPECT_NEAR(address.width, 600, 3);
            EXPECT_EQ(name.x, account.x);
            EXPECT_NEAR(name.y - account.y, g_theApp().GetRowHeight(), 1);
            // Row 5: zip, "City:", city, "State:", state.
            const juxRect zip = form.GetZipField().GetBounds();
            const juxRect city = form.GetCityField().GetBounds();
            const juxRect state = form.GetStateList().GetBounds();
            EXPECT_EQ(zip.x, account.x);
            // Offsets are measured from the ZIP field, not from the window, so the checks hold
            // wherever the form begins; the small tolerances allow for rounding of column widths.
            EXPECT_NEAR(city.x, zip.x + 200, 3);
            EXPECT_NEAR(state.x, zip.x + 500, 3);
            EXPECT_NEAR(city.y, zip.y, 2);
            // Row 10: the contact phone over two columns, "Ext:" and the extension beside it, Cancel
            // under Save.
            const juxRect phone = form.GetContactPhoneField().GetBounds();
            const juxRect ext = form.GetExtensionCaption().GetBounds();
            const juxRect extension = form.GetExtensionField().GetBounds();
            EXPECT_NEAR(phone.width, 200, 3);
            EXPECT_NEAR(ext.x, phone.x + 200, 3);
            EXPECT_NEAR(extension.x, phone.x + 300, 3);
            EXPECT_NEAR(ext.y, phone.y, 2);
            EXPECT_NEAR(extension.y, phone.y, 2);
            EXPECT_EQ(form.GetExtensionCaption().GetText(), u"Ext:");
            const juxRect save = FindByCaption(setup, u"Save")->GetBounds();
            const juxRect cancel = FindByCaption(setup, u"Cancel")->GetBounds();
            EXPECT_EQ(save.x, cancel.x);
            // Cancel shares the line of the contact phone and has the same left edge as Save,
            // which in turn lines up with the State list.
            EXPECT_NEAR(cancel.y, phone.y, 2);
            EXPECT_NEAR(save.x, state.x, 2);
            const std::vector<juxTextField*> fields = ControlsOf<juxTextField>(setup);
            // The number field can be reached through its getter but must not be among the
            // controls placed in the window, so a user can neither see it nor type into it.
            EXPECT_EQ(std::count(fields.begin(), fields.end(), &form.GetNumberField()), 0)
                << "built, not placed";
        });
    });
}

// Runs each test above once for every back-end in the list, with a fresh fixture each time.
INSTANTIATE_TEST_SUITE_P(Backends, VendorSetupDialogTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
