// The customer form's controls on the headless backend over every back-end: the payment terms, the
// international boxes, Copy Billing Address, the ZIP code lookup, the customer type's "+", the photo
// from a GIF file and from the scanner's "test" backend, and a customer entered tab by tab, saved, found,
// edited and saved again with every column read back.
#include "customers/setup/Shared_CustomerSetupForm.h"

#include "customers/setup/Shared_CustomerTypes.h"
#include "output/scan/Shared_TwainDialog.h"
#include "platform/files/Win32File.h"
#include "tests/customers/setup/CustomerSetupScreenFixture.h"
#include "tests/output/scan/ScanFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Drives the customer form the way a user would, with captioned clicks, typed text and scripted
// steps, then compares the controls and the stored columns with what is expected. Run opens the
// setup dialog and plays the script given to it; code inside Step looks at or sets the form at
// that point of the sequence, so the order of the script's lines is part of the test. Stored
// columns are read once Run has returned, and BoxLines gives the message boxes shown, as title,
// colon and text.
class CustomerSetupControlsTest : public CustomerSetupScreenTest {};

// The parts build on one another within a single dialog: the ticks leave both international boxes
// clear, the ZIP entries fill the billing address, and the copy then reads that address. Moving a
// part changes what the following ones start from.
TEST_P(CustomerSetupControlsTest, TheFormsControlsDoWhatTheirCaptionsSay) {
    AddRow(u"customertypes", {{u"customertype", u"Fleet"}, {u"isActive", u"Y"}});
    Shared_CustomerSetup dialog(0);
    Shared_CustomerSetupForm& form = dialog.GetForm();
    Run(dialog, [&] {
        Click(u"New");
        Step([&] {
            std::vector<std::string> terms;
            for (int index = 0; index < form.GetPaymentTermList().GetItemCount(); ++index) {
                juxString text;
                juxString value;
                form.GetPaymentTermList().GetItem(index, text, value);
                terms.push_back(text.ToUtf8() + "=" + value.ToUtf8());
            }
            // The terms come in text order, not by their number: NET120 stands before NET30
            // because "1" sorts before "3". Text and value are the same for each term, and a new
            // customer starts on NONE.
            EXPECT_EQ(terms, (std::vector<std::string>{"NET120=NET120", "NET30=NET30", "NET60=NET60", "NET90=NET90",
                                                       "NONE=NONE"}));
            EXPECT_EQ(form.GetPaymentTermList().GetSelectedValue(), u"NONE");
            form.GetTabs().SelectTab(u"Addresses");
        });
        // The international boxes, for either group: ticking and unticking.
        for (Shared_CustomerSetupForm::AddressGroup* group : {&form.GetBilling(), &form.GetShipping()}) {
            // The first click gives international 1, so line2 is enabled and city, state and zip
            // are not (1 - 1 = 0); the second gives the reverse. Ending on the unticked state
            // matters, because the ZIP entries that follow need those fields enabled.
            for (int ticks = 1; ticks <= 2; ++ticks) {
                ClickOn(group->international);
                // The loop variables are captured by copy, so the step does not depend on their
                // current value, or on their still existing, when it runs.
                Step([group, ticks] {
                    const int international = ticks == 1 ? 1 : 0;
                    EXPECT_EQ(group->international.IsChecked(), international);
                    EXPECT_EQ(group->line2.IsEnabled(), international);
                    // The casts give the braced list one element type; pointers to different
                    // control classes would not deduce to a common one.
                    for (juxComponent* field : {static_cast<juxComponent*>(&group->city),
                                                static_cast<juxComponent*>(&group->state),
                                                static_cast<juxComponent*>(&group->zip)}) {
                        EXPECT_EQ(field->IsEnabled(), 1 - international);
                    }
                });
            }
        }
        // A ZIP code the file knows fills city and state; one it does not leaves them.
        TypeInto(form.GetBilling().zip, u"10001");
        // 60601 first sets the shipping state to IL. The city is then overtyped, so that 12345,
        // which the file does not know, can be seen to leave both the typed Elsewhere and the
        // looked-up IL alone.
        TypeInto(form.GetShipping().zip, u"60601");
        TypeInto(form.GetShipping().city, u"Elsewhere");
        TypeInto(form.GetShipping().zip, u"12345");
        // Clicking into another field ends the entry in the shipping ZIP field before the results
        // are read.
        ClickOn(form.GetBilling().street);
        Step([&] {
            EXPECT_EQ(form.GetBilling().city.GetText(), u"New York");
            EXPECT_EQ(form.GetBilling().state.GetSelectedValue(), u"NY");
            EXPECT_EQ(form.GetShipping().city.GetText(), u"Elsewhere");
            EXPECT_EQ(form.GetShipping().state.GetSelectedValue(), u"IL");
            form.GetBilling().street.SetText(u"1 Main St");
            form.GetBilling().line2.SetText(u"Unit 4");
            // Puts the shipping group into a state the copy has to undo: the box ticked and the
            // city disabled, while billing is not international. Without this, the checks for the
            // cleared box and the enabled city would pass even if the copy carried over nothing
            // but text.
            form.GetShipping().international.SetChecked(1);
            form.GetShipping().city.SetEnabled(0);
        });
        Click(u"Copy Billing Address");
        Step([&] {
            const Shared_CustomerSetupForm::AddressGroup& shipping = form.GetShipping();
            EXPECT_EQ(shipping.international.IsChecked(), 0);
            EXPECT_EQ(shipping.street.GetText(), u"1 Main St");
            EXPECT_EQ(shipping.line2.GetText(), u"Unit 4");
            EXPECT_EQ(shipping.city.GetText(), u"New York");
            EXPECT_EQ(shipping.zip.GetText(), u"10001");
            EXPECT_EQ(shipping.state.GetSelectedValue(), u"NY");
            EXPECT_EQ(shipping.city.IsEnabled(), 1);
            form.GetTabs().SelectTab(u"Personal");
        });
        // The customer type's "+": the types dialog, its OK puts the picked type into the field.
        Step([&] {
            P().Advance(600);
            ClickAt(P(), dialog, form.GetCustomerTypeField().GetAddButton());
        });
        // A step of its own after the click on "+", because the types dialog has to be open before
        // FindOpenDialog can return it. A failed ASSERT_NE leaves this lambda only, not the whole
        // test.
        Step([&] {
            Shared_CustomerTypes* types = FindOpenDialog<Shared_CustomerTypes>(P());
            ASSERT_NE(types, nullptr);
            types->GetGrid().SetCurrentRow(0);
            P().Advance(600);
            ClickControl(P(), *types, *FindByCaption(*types, u"OK"));
        });
        Step([&] {
            juxString text;
            juxString key;
            // The field holds a text and a key; for a customer type both are the type's name.
            form.GetCustomerTypeField().GetValue(text, key);
            EXPECT_EQ(text, u"Fleet");
            EXPECT_EQ(key, u"Fleet");
        });
    });
    EXPECT_TRUE(BoxLines().empty());
}

// Customer 7001 goes through the whole test: the photo is imported, replaced by a scan under the
// same file name, saved, and shown again in a newly opened dialog.
TEST_P(CustomerSetupControlsTest, PhotosComeFromAGifFileOrTheScannerOnlyForASavedCustomer) {
    ScanStation station;
    SaneTestBackend backend;
    AddCustomer(u"7001", u"Ann", u"Lee");
    const std::string gif = juxTestFolder::ReadAll(std::string(JUX_TEST_DATA_DIR) + "/core/pixel.gif");
    const std::string png = m_folder.File("photo.png");
    // The content is a real GIF under a .png name, so the refusal has to come from the name. The
    // temporary stream closes at the end of the statement, which puts the bytes on disk before the
    // import needs them.
    std::ofstream(png) << gif;
    // The user's answer in the file dialog: empty means cancelled, a path means that file was
    // picked. Steps change it between the clicks.
    std::optional<std::string> choice;
    int fileDialogs = 0;
    // The provider is set through a static function and holds references to choice and
    // fileDialogs, so it must be replaced before these locals end; the empty provider set after
    // the second Run does that.
    Win32File::SetOpenDialogProvider([&](const Win32File::OpenDialogRequest&, std::string& path) {
        ++fileDialogs;
        if (!choice) {
            return false;
        }
        path = *choice;
        return true;
    });
    // An unsaved customer: neither Import nor Capture does anything.
    Shared_CustomerSetup fresh(0);
    Run(fresh, [&] {
        Click(u"New");
        Step([&] {
            // A valid GIF is on offer, so the import could succeed if the form asked for a file.
            // The counter staying at 0 shows that the file dialog is not even opened, and the null
            // result that the capture opens no scan dialog.
            choice = std::string(JUX_TEST_DATA_DIR) + "/core/pixel.gif";
            fresh.GetForm().ImportPhoto(0);
            fresh.GetForm().ImportPhoto(1);
            EXPECT_EQ(FindOpenDialog<Shared_TwainDialog>(P()), nullptr);
        });
    });
    EXPECT_EQ(fileDialogs, 0);

    const std::string target = Images() + "/cust_7001.gif";
    std::string scannedBytes;
    Shared_CustomerSetup dialog(0);
    Run(dialog, [&] {
        EditCustomer(dialog, u"7001");
        Step([&] { choice = png; });
        Click(u"Import Photo");
        Step([&] {
            // The refused file must not reach the images folder; the first GIF import after it
            // starts with no target file.
            EXPECT_FALSE(std::filesystem::exists(target));
            choice = std::string(JUX_TEST_DATA_DIR) + "/core/pixel.gif";
        });
        Click(u"Import Photo");
        Step([&] {
            EXPECT_EQ(juxTestFolder::ReadAll(target), gif);
            // On screen the picture and the field carry the full path, while the column checked at
            // the end holds the bare file name.
            EXPECT_EQ(dialog.GetForm().GetPicture().GetImage(), Utf8ToWide(target));
            EXPECT_EQ(dialog.GetForm().GetPhotoField().GetText(), Utf8ToWide(target));
        });
        Click(u"Capture Photo");
        Click(u"Scan");
        ScriptSourceChooser(P(), juxString(), DialogExit::Ok);
        ScriptScanSettings(P(), juxString(u"Color"), SettingsExit::Scan);
        // The scanned file is read while the scan dialog is still open, because it is deleted once
        // the photo has been taken over. These bytes are the reference for the target file
        // afterwards.
        Step([&] {
            juxString scanned;
            FindOpenDialog<Shared_TwainDialog>(P())->GetScannedFilePath(scanned);
            scannedBytes = juxTestFolder::ReadAll(scanned.ToUtf8());
        });
        Click(u"OK");
        // The path is the same as after the import, so it cannot show that the picture was
        // replaced; the comparison of the bytes after Run does.
        Step([&] { EXPECT_EQ(dialog.GetForm().GetPicture().GetImage(), Utf8ToWide(target)); });
        Click(u"Save");
    });
    Win32File::SetOpenDialogProvider({});
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Unsupported image file: Only GIF files are currently supported."});
    // Guards the next comparison: two files that both read as empty would otherwise count as
    // equal.
    ASSERT_FALSE(scannedBytes.empty());
    EXPECT_EQ(juxTestFolder::ReadAll(target), scannedBytes);
    Shared_TwainDialog probe;
    juxString scanned;
    probe.GetScannedFilePath(scanned);
    EXPECT_FALSE(FileExists(scanned)) << "the scanned file is deleted";
    EXPECT_EQ(Stored(u"7001", {u"picturefilename"}), "cust_7001.gif");

    // A stored bare name shows from the images folder.
    Shared_CustomerSetup again(0);
    // A new dialog has nothing left from the earlier form, so the full path shown must be built
    // from the stored name.
    Run(again, [&] {
        EditCustomer(again, u"7001");
        Step([&] { EXPECT_EQ(again.GetForm().GetPicture().GetImage(), Utf8ToWide(target)); });
    });
}

TEST_P(CustomerSetupControlsTest, ACustomerEnteredTabByTabReadsBackAsEntered) {
    AddRow(u"customertypes", {{u"customertype", u"Fleet"}, {u"isActive", u"Y"}});
    Shared_CustomerSetup dialog(0);
    Shared_CustomerSetupForm& form = dialog.GetForm();
    // Sets the answer for any question that might come up; the last check of the test shows that
    // none did.
    AnswerQuestions(kAnswerYes);
    Run(dialog, [&] {
        Click(u"New");
        TypeInto(form.GetFirstNameField(), u"Ann");
        TypeInto(form.GetLastNameField(), u"Lee");
        TypeInto(form.GetAccountField(), u"A-17");
        Step([&] {
            form.GetCustomerTypeField().SetValue(u"Fleet", u"Fleet");
            form.GetCustomerSinceField().SetDate(u"20200105");
            form.GetBirthDateField().SetDate(u"19800214");
            form.GetAnniversaryField().SetDate(u"20050601");
            form.GetGenderList().SelectByValue(u"F");
            form.GetDoNotContactBox().SetChecked(1);
            form.GetDoNotConfirmBox().SetChecked(1);
            form.GetMailingBox().SetChecked(0);
            form.GetTaxExemptBox().SetChecked(1);
            form.GetExemptionIdField().SetText(u"EX-9");
            form.GetOverrideTaxBox().SetChecked(1);
            form.GetTaxRateField().SetText(u"6.25");
            form.GetTabs().SelectTab(u"Addresses");
        });
        TypeInto(form.GetBilling().street, u"1 Main St");
        // Only the ZIP code is entered: Chicago and IL in the expected columns come from the
        // lookup.
        TypeInto(form.GetBilling().zip, u"60601");
        Step([&] {
            // An international shipping address has a street and a second line here, and its city,
            // state and ZIP columns are expected to be blank.
            form.GetShipping().international.SetChecked(1);
            form.GetShipping().street.SetText(u"9 Quay");
            form.GetShipping().line2.SetText(u"Leith");
            form.GetTabs().SelectTab(u"Other Information");
            form.GetTelephoneField().SetValue(u"3125550100");
            form.GetExtensionField().SetText(u"12");
            form.GetSmsField().SetText(u"3125550111");
            form.GetCarrierList().SelectByValue(u"3");
            form.GetFaxField().SetValue(u"3125550122");
            form.GetEmailField().SetText(u"ann@example.com");
            form.GetContactNameField().SetText(u"Bo Lee");
            form.GetContactPhoneField().SetValue(u"3125550133");
            form.GetContactEmailField().SetText(u"bo@example.com");
            form.GetPaymentTermList().SelectByValue(u"NET30");
            form.GetCardOwnerField().SetText(u"Ann Lee");
            form.GetCardExpiryField().SetDate(u"20271231");
            form.GetCardTypeField().SetText(u"VISA");
            form.GetCreditLimitField().SetText(u"500");
            form.GetTabs().SelectTab(u"Custom Data and Note");
            // Indexes 0 to 3 become L1 to L4 and V1 to V4; the table below reads back the first
            // and the last pair.
            for (int index = 0; index < 4; ++index) {
                form.GetCustomLabelField(index).SetText(u"L" + juxString::FromLong(index + 1));
                form.GetCustomValueField(index).SetText(u"V" + juxString::FromLong(index + 1));
            }
            form.GetNoteArea().SetText(u"Pays on Fridays");
        });
        Click(u"Save");
        // Found in the list and opened again: the form shows what was stored; saved once more.
        Step([&] {
            EXPECT_EQ(dialog.GetList().GetGrid().GetRowCount(), 1);
            dialog.GetList().GetGrid().SetCurrentRow(0);
        });
        Click(u"Edit");
        Step([&] {
            // Values that went through a conversion are checked here: the stored F shows as
            // Female, and the stored international flag enables the second shipping line again.
            EXPECT_EQ(form.GetFirstNameField().GetText(), u"Ann");
            EXPECT_EQ(form.GetBilling().city.GetText(), u"Chicago");
            EXPECT_EQ(form.GetGenderList().GetSelectedText(), u"Female");
            EXPECT_EQ(form.GetMailingBox().IsChecked(), 0);
            EXPECT_EQ(form.GetShipping().line2.IsEnabled(), 1);
            form.GetCompanyField().SetText(u"Lee Haulage");
        });
        Click(u"Save");
    });
    // Some values were never typed: 6001 is the number given to the new customer, cust_6001.gif is
    // made from it although no photo was taken, and the balance starts at 0.00. The company name
    // is the one set in the second edit.
    const std::vector<std::pair<const char16_t*, std::string>> expected = {
        {u"identitycustomerno", "6001"},
        {u"accountno", "A-17"},
        {u"customerbalance", "0.00"},
        {u"initialbalance", ""},
        {u"customername", "Lee Haulage"},
        {u"customerfirstname", "Ann"},
        {u"customerlastname", "Lee"},
        {u"isinternationaladdress", "N"},
        {u"customeraddress", "1 Main St"},
        {u"customeraddressLine2", ""},
        {u"customercity", "Chicago"},
        {u"customerstate", "IL"},
        {u"customerzipcode", "60601"},
        {u"customertelephone", "3125550100"},
        {u"customerfax", "3125550122"},
        {u"email", "ann@example.com"},
        {u"dateofbirth", "19800214"},
        {u"isinternationalshiptoaddress", "Y"},
        {u"shiptoaddress", "9 Quay"},
        {u"shiptoaddressLine2", "Leith"},
        {u"shiptocity", ""},
        {u"shiptostate", ""},
        {u"shiptozipcode", ""},
        {u"contactname", "Bo Lee"},
        {u"contactphone", "3125550133"},
        {u"contactextension", "12"},
        {u"contactemail", "bo@example.com"},
        {u"paymentterm", "NET30"},
        {u"customersince", "20200105"},
        {u"credittype", "VISA"},
        {u"creditexpdate", "20271231"},
        {u"creditcardowner", "Ann Lee"},
        {u"gender", "F"},
        {u"customernote", "Pays on Fridays"},
        {u"tax_exempt", "Y"},
        {u"tax_exempt_reason", "EX-9"},
        {u"picturefilename", "cust_6001.gif"},
        {u"max_allowable_balance", "500"},
        {u"includeinmailinglist", "N"},
        {u"wholesalecustomer", "N"},
        {u"customfield1label", "L1"},
        {u"customfield1", "V1"},
        {u"customfield4label", "L4"},
        {u"customfield4", "V4"},
        {u"override_defaulttax", "Y"},
        {u"taxrate", "6.25"},
        {u"customertype", "Fleet"},
        {u"anniversary", "20050601"},
        {u"donotcontact", "Y"},
        {u"smsno", "3125550111"},
        {u"smscarrierno", "3"},
        {u"doNotConfirmAppointments", "Y"},
    };
    // One read for each column, so a mismatch names the column it belongs to.
    for (const auto& [column, value] : expected) {
        EXPECT_EQ(Stored(u"6001", {column}), value) << juxString(column).ToUtf8();
    }
    // The second save must update the row, not add another.
    EXPECT_EQ(Rows(u"customers", {u"identitycustomerno"}).size(), 1u);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{}) << "no question: a shipping street was given";
}

// TEST_P bodies run only through an instantiation; SalesBackendName supplies the suffix that tells
// the back-ends apart in the test names.
INSTANTIATE_TEST_SUITE_P(Backends, CustomerSetupControlsTest, JUX_CUSTOMER_SETUP_SCREEN_BACKENDS, SalesBackendName);

} // namespace
