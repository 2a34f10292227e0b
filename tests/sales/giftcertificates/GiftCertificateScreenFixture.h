// The fixture of the gift certificate screen tests: the sale fixture's tables on the record-file database
// or an SQLite file with table gift_certificate, the counter "IDENTITYCERTIFICATENO" at 1000, the clock
// fixed at 2024-03-05, the field key installed (payments carry their certificate number enciphered), a
// user holding CreateGiftCertificates, and steps that drive the open screen by its controls as a user
// does. Each step is queued on the script and acts when the loop reaches it, so a step queued after a
// click that opens a modal dialog acts inside that dialog.
//
// The certificates: 6 (deleted), 7 (bought for 45 by Ann Lee for Bob Ray, worth 50, nothing redeemed),
// 8 (worth 20 to Cy Dunn, 0.50 redeemed), 9 (worth 15 to Gil Hart, "0.00" redeemed).
#pragma once

#include "core/UserRights.h"
#include "core/juxDateTime.h"
#include "core/juxRightsGate.h"
#include "sales/giftcertificates/Shared_GiftCertificate.h"
#include "tests/sales/giftcertificates/GiftCertificateRows.h"
#include "tests/sales/pricing/ProductRowsFixture.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the user types for a new certificate; a redemption value of nullopt is not typed (the
// purchase value reaches it as it is typed).
struct GiftCertificateEntry {
    std::u16string purchase;
    std::optional<std::u16string> redemption;
    std::u16string buyerFirst;
    std::u16string buyerLast;
    std::u16string recipientFirst;
    std::u16string recipientLast;
    std::u16string note;
    // Not empty: set in the expiration date field as YYYYMMDD.
    std::u16string expiration;
};

class GiftCertificateScreenTest : public ProductRowsTest {
  protected:
    void SetUp() override {
        InstallGiftCertificateTestKey();
        ProductRowsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateGiftCertificateTable(*m_db);
        AddFixtureRows();
        ASSERT_TRUE(SetFixedClock(2024, 3, 5, 9, 30));
        LogIn(true);
    }
    void TearDown() override {
        ClearFixedClock();
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        ProductRowsTest::TearDown();
        juxFieldKey::Uninstall();
    }

    static void LogIn(bool createGiftCertificates) {
        UserRights rights;
        rights.CreateGiftCertificates = createGiftCertificates ? 1 : 0;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }

    // ---- Rows ----------------------------------------------------------------------------------------

    // The counter and the four certificates.
    void AddFixtureRows() {
        AddRow(u"identitykeys",
               {{u"keyname", u"IDENTITYCERTIFICATENO"}, {u"keyvalue", u"1000"}, {u"isActive", u"Y"}});
        AddCertificate(
            {u"6", u"20231101", u"10", u"10", u"", u"Old", u"Buyer", u"Old", u"Buyer", u"", u"", u"N"});
        AddCertificate({u"7", u"20240101", u"45", u"50", u"", u"Ann", u"Lee", u"Bob", u"Ray", u"20241231",
                        u"Birthday", u"Y"});
        AddCertificate(
            {u"8", u"20240201", u"20", u"20", u"0.50", u"Cy", u"Dunn", u"Cy", u"Dunn", u"", u"", u"Y"});
        AddCertificate(
            {u"9", u"20240202", u"15", u"15", u"0.00", u"Gil", u"Hart", u"Gil", u"Hart", u"", u"", u"Y"});
    }
    // Back to the fixture's rows, the faults of the database wrapper cleared.
    void ResetRows() {
        ClearTable(u"gift_certificate");
        ClearTable(u"identitykeys");
        ClearTable(u"payments");
        Counting().failUpdateTable = juxString();
        Counting().failOpenTable = juxString();
        AddFixtureRows();
    }

    // The stored columns, in this order.
    static std::vector<juxString> CertificateColumns() {
        return {u"identitycertno",   u"sdate",          u"purchasevalue", u"redemptionvalue",
                u"redeemedvalue",    u"buyerfirstname", u"buyerlastname", u"redeemerfirstname",
                u"redeemerlastname", u"expdate",        u"note",          u"isActive"};
    }
    void AddCertificate(const std::vector<juxString>& values) {
        const std::vector<juxString> columns = CertificateColumns();
        std::vector<SalesColumnValue> row;
        for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
            row.emplace_back(columns[i], values[i]);
        }
        AddRow(u"gift_certificate", row);
    }
    // Every stored certificate as identitycertno|sdate|purchasevalue|redemptionvalue|redeemedvalue|
    // buyer names|recipient names|expdate|note (the screen leaves isActive to the table's default).
    std::vector<std::string> Certificates() {
        std::vector<juxString> columns = CertificateColumns();
        columns.pop_back();
        return Rows(u"gift_certificate", columns);
    }
    // The numbers of the certificates marked deleted.
    std::vector<std::string> Deleted() {
        std::vector<std::string> numbers;
        for (const std::string& row : Rows(u"gift_certificate", {u"isActive", u"identitycertno"})) {
            if (row.rfind("N|", 0) == 0) {
                numbers.push_back(row.substr(2));
            }
        }
        return numbers;
    }
    std::string Counter() {
        for (const std::string& row : Rows(u"identitykeys", {u"keyname", u"keyvalue"})) {
            if (row.rfind("IDENTITYCERTIFICATENO|", 0) == 0) {
                return row.substr(22);
            }
        }
        return std::string();
    }

    // ---- What the user sees ------------------------------------------------------------------------

    // What is enabled: "fields on" / "fields off" for the editable fields (anything else names the odd
    // ones), the enabled buttons (the last as "Close" whatever its caption), then the caption of the "Close"
    // button. The fields that are never editable are reported only when one of them is enabled.
    static std::string Enabled(Shared_GiftCertificate& screen) {
        const std::pair<const char*, juxComponent*> editable[] = {
            {"purchase", &screen.GetPurchaseValueField()},
            {"redemption", &screen.GetRedemptionValueField()},
            {"expiration", &screen.GetExpirationDateField()},
            {"buyer first", &screen.GetBuyerFirstNameField()},
            {"buyer last", &screen.GetBuyerLastNameField()},
            {"recipient first", &screen.GetRecipientFirstNameField()},
            {"recipient last", &screen.GetRecipientLastNameField()},
            {"note", &screen.GetNoteField()}};
        size_t on = 0;
        std::string odd;
        for (const auto& [name, field] : editable) {
            on += field->IsEnabled() != 0 ? 1 : 0;
        }
        for (const auto& [name, field] : editable) {
            if ((field->IsEnabled() != 0) != (on * 2 > std::size(editable))) {
                odd += std::string(" ") + name;
            }
        }
        std::string text = std::string("fields ") + (on * 2 > std::size(editable) ? "on" : "off") +
                           (odd.empty() ? "" : " but" + odd);
        for (juxComponent* fixed : {static_cast<juxComponent*>(&screen.GetNumberField()),
                                    static_cast<juxComponent*>(&screen.GetPurchaseDateField()),
                                    static_cast<juxComponent*>(&screen.GetRedeemedValueField()),
                                    static_cast<juxComponent*>(&screen.GetRemainingValueField())}) {
            if (fixed->IsEnabled() != 0) {
                text += " (a fixed field enabled)";
            }
        }
        text += " |";
        const std::pair<const char*, juxButton*> buttons[] = {
            {"Find", &screen.GetFindButton()},     {"New", &screen.GetNewButton()},
            {"Delete", &screen.GetDeleteButton()}, {"Save", &screen.GetSaveButton()},
            {"Print", &screen.GetPrintButton()},   {"Recalculate Balance", &screen.GetRecalculateButton()},
            {"Close", &screen.GetCloseButton()}};
        for (const auto& [name, button] : buttons) {
            if (button->IsEnabled() != 0) {
                text += std::string(" ") + name;
            }
        }
        return text + " | " + screen.GetCloseButton().GetText().ToUtf8();
    }
    // The form: number|purchase date|purchase|redemption|redeemed|remaining|expiration|buyer first|
    // buyer last|recipient first|recipient last|note, the dates as the fields give them.
    static std::string Form(Shared_GiftCertificate& screen) {
        std::string text = screen.GetNumberField().GetText().ToUtf8() + "|" +
                           screen.GetPurchaseDateField().GetDate().ToUtf8();
        for (juxTextField* field : {&screen.GetPurchaseValueField(), &screen.GetRedemptionValueField(),
                                    &screen.GetRedeemedValueField(), &screen.GetRemainingValueField()}) {
            text += "|" + field->GetText().ToUtf8();
        }
        text += "|" + screen.GetExpirationDateField().GetDate().ToUtf8();
        for (juxTextField* field : {&screen.GetBuyerFirstNameField(), &screen.GetBuyerLastNameField(),
                                    &screen.GetRecipientFirstNameField(), &screen.GetRecipientLastNameField(),
                                    &screen.GetNoteField()}) {
            text += "|" + field->GetText().ToUtf8();
        }
        return text;
    }
    // The mode and the current number, as "new " or "saved 7".
    static std::string Mode(Shared_GiftCertificate& screen) {
        return std::string(screen.GetMode() == Shared_GiftCertificate::Mode::Saved ? "saved " : "new ") +
               screen.GetCurrentNumber().ToUtf8();
    }

    // ---- Steps ---------------------------------------------------------------------------------------

    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    // Shows the screen over a frame and plays the steps inside its loop; true when it was still open
    // after them (its close box then ends it).
    bool Run(Shared_GiftCertificate& screen, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), screen, steps);
    }
    // A click in the middle of a control, far enough in time from the last click not to double with it.
    void ClickNow(juxWindow& window, juxComponent& control) {
        P().Advance(600);
        ClickControl(P(), window, control);
    }
    // A click on the showing button of that caption.
    void Press(Shared_GiftCertificate& screen, const char16_t* caption) {
        Step([this, &screen, caption] {
            juxComponent* button = FindByCaption(screen, juxString(caption));
            ASSERT_NE(button, nullptr) << juxString(caption).ToUtf8();
            ClickNow(screen, *button);
        });
    }
    // The field clicked into, everything in it selected (Ctrl+A) and the text typed over it; an empty
    // text deletes what the field held.
    void Type(Shared_GiftCertificate& screen, juxTextField& field, const std::u16string& text) {
        Step([this, &screen, &field, text] {
            ClickNow(screen, field);
            P().Key('A', platform::Modifiers{false, true});
            if (!text.empty()) {
                P().TypeText(text);
            } else {
                P().Key(platform::vk::Delete);
            }
        });
    }

    using Entry = GiftCertificateEntry;
    // New, then the entry typed field by field (the last field left by a click on the note field).
    void TypeEntry(Shared_GiftCertificate& screen, const Entry& entry) {
        Press(screen, u"New");
        Type(screen, screen.GetPurchaseValueField(), entry.purchase);
        if (entry.redemption) {
            Type(screen, screen.GetRedemptionValueField(), *entry.redemption);
        }
        Type(screen, screen.GetBuyerFirstNameField(), entry.buyerFirst);
        Type(screen, screen.GetBuyerLastNameField(), entry.buyerLast);
        Type(screen, screen.GetRecipientFirstNameField(), entry.recipientFirst);
        Type(screen, screen.GetRecipientLastNameField(), entry.recipientLast);
        Type(screen, screen.GetNoteField(), entry.note);
        if (!entry.expiration.empty()) {
            Step([&screen, date = entry.expiration] {
                screen.GetExpirationDateField().SetDate(juxString(date));
            });
        }
    }
    // In the open pick list of Find: the row of that certificate number, or Cancel for an empty one.
    void Pick(const juxString& number) {
        Step([this, number] { AnswerSearchDialog(P(), u"identitycertno", number); });
    }
    // Find with the pick of that number (Cancel for an empty one).
    void Find(Shared_GiftCertificate& screen, const juxString& number) {
        Press(screen, u"Find");
        Pick(number);
    }
    // From now on every question box answers this (kAnswerYes, kAnswerNo ...).
    void AnswerQuestions(int answer) { m_scope->SetQuestionAnswer(answer); }
    // Runs check inside the loop, after the steps queued before it.
    void Check(std::function<void()> check) { Step(std::move(check)); }
};

// A valid new certificate: 30 from Dee Fox for Eve Gray, with a note.
inline const GiftCertificateEntry kDeeForEve{u"30",  std::nullopt, u"Dee",    u"Fox",
                                             u"Eve", u"Gray",      u"Thanks", u""};
