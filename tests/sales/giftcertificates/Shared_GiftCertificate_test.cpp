// The gift certificate screen driven by its controls over the record-file database and SQLite: the rights
// test and the layout, the three states after each action, the redemption value following each edit of
// the purchase value, the checks and the store of a new certificate, Find and New with a certificate
// pending, the deletion of unredeemed certificates only, the balance recalculation from the payments, the
// printed page, and the screen opened by its registered name.
#include "tests/sales/giftcertificates/GiftCertificateScreenFixture.h"

#include "core/juxRegisteredServices.h"
#include "db/sql/juxDbSQL.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintDestination.h"
#include "sales/juxSalesRegistration.h"
#include "ui/window/juxPaintEnvironment.h"
#include "tests/sales/giftcertificates/PrintedLines.h"
#include "tests/support/juxKillAtFileStep.h"
#include "tests/ui/controls/FieldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Enabled gives the state as three parts: whether the fields take input, the buttons that can be
// pressed, and the caption of the close button, which reads Cancel while editing. The three
// strings are compared whole, so a button enabled in the wrong state fails the test as much as a
// missing one.
const std::string kEmpty = "fields off | Find New Close | Close";
const std::string kEditing = "fields on | Find New Save Close | Cancel";
const std::string kStored = "fields off | Find New Delete Print Recalculate Balance Close | Close";

// The stored certificates of the fixture, and the new one of kDeeForEve.
const std::string k6 = "6|20231101|10|10||Old|Buyer|Old|Buyer||";
// A stored row reads number, purchase date, purchase value, redemption value, redeemed value,
// buyer's first and last name, recipient's first and last name, expiration date, note. Certificate
// 7 has differing values, 45 paid and 50 to redeem, so a test that mixes up the two shows it.
const std::string k7 = "7|20240101|45|50||Ann|Lee|Bob|Ray|20241231|Birthday";
// The redeemed column comes in three forms: empty in 7, 0.50 in 8 and 0.00 in 9. The deletion test
// needs all three, because empty and 0.00 both count as nothing redeemed.
const std::string k8 = "8|20240201|20|20|0.50|Cy|Dunn|Cy|Dunn||";
const std::string k9 = "9|20240202|15|15|0.00|Gil|Hart|Gil|Hart||";
// Dee's row carries 1001 because the fixture's counter stands at 1000 and a sale stores the next
// number.
const std::string kDee = "1001|20240305|30|30||Dee|Fox|Eve|Gray||Thanks";
const Lines kFixtureRows = {k6, k7, k8, k9};

// The form as Form gives it: an empty new certificate of 2024-03-05, certificate 7 as Find shows it.
const std::string kNewForm = "|20240305|||||00000000|||||";
// The form has twelve parts and another order than the stored row: after the redeemed value comes
// the remaining value, and the expiration date stands before the names. The remaining 50.00 is the
// redemption value 50 less an empty redeemed value, and appears only here, not in the row.
const std::string kForm7 = "7|20240101|45|50||50.00|20241231|Ann|Lee|Bob|Ray|Birthday";

const std::string kValueBox =
    "No value specified for the gift certificate: Please enter the Gift Certificate Value";
const std::string kFirstNameBox = "Missing entry.: Please enter the first name of the buyer";
const std::string kLastNameBox = "Missing entry.: Please enter the last name of the buyer";
// A new certificate without a value.
const GiftCertificateEntry kNoValue{u"", std::nullopt, u"Dee", u"Fox", u"", u"", u"", u""};

// Questions are recorded among the boxes as well, so each test that presses Delete has to expect
// this line even when the deletion goes through.
const std::string kDeleteQuestion = "Confirm Deletion: Are you sure you want to delete this certificate?";

// Starting with one part means that n separators give n + 1 parts and that empty parts are kept.
// kForm7 has 11 separators and gives 12 parts, so an index names the same field whatever is empty.
// An empty string gives one empty part.
Lines Split(const std::string& joined) {
    Lines parts(1);
    for (const char c : joined) {
        if (c == '|') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// The rows are taken by value, so kFixtureRows itself stays as it is. The new row goes last, where
// Certificates lists number 1001 after the fixture's 6 to 9.
Lines With(Lines rows, const std::string& added) {
    rows.push_back(added);
    return rows;
}

// ---- Opening and layout --------------------------------------------------------------------------------

TEST_P(GiftCertificateScreenTest, OnlyAUserWithTheRightSeesTheScreen) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "with CreateGiftCertificates" : "without CreateGiftCertificates");
        LogIn(right);
        m_scope->boxes.clear();
        Shared_GiftCertificate screen;
        // Both results start out as the ones for a screen that never opens. Without the right they
        // stay untouched, and the empty caption list then satisfies its check in either pass.
        bool shown = false;
        Lines captions;
        Run(screen, [&] {
            Check([&] {
                shown = FindOpenDialog<Shared_GiftCertificate>(P()) == &screen;
                // Without the right there is no window to measure, so the layout checks are left
                // out and only the permission box is expected.
                if (!shown) {
                    return;
                }
                ExpectWindow(screen, u"Gift Certificates", 710, 350);
                // Missing captions are collected instead of failing one by one, so a single run
                // names all of them.
                for (const char16_t* caption :
                     {u"Certificate Number:", u"Purchase Date:", u"Purchase Value:", u"Redemption Value:",
                      u"Redeemed Value:", u"Remaining Value:", u"Expiration Date:", u"Purchased By",
                      u"Issued To", u"First Name:", u"Last Name:", u"Note:", u"Find", u"New", u"Delete",
                      u"Save", u"Print", u"Close", u"Recalculate Balance"}) {
                    if (FindByCaption(screen, juxString(caption)) == nullptr) {
                        captions.push_back(juxString(caption).ToUtf8());
                    }
                }
            });
        });
        EXPECT_EQ(shown, right);
        EXPECT_EQ(BoxLines(), right ? Lines() : Lines{"Permission denied: No access allowed"});
        EXPECT_EQ(captions, Lines()) << "captions not shown";
    }
    juxPaintEnvironment environment;
    // The screen is built between setting the environment and resetting it, and the images are
    // read after the reset. The paths must therefore have been taken while the screen was being
    // constructed; looking the folder up later would fail here.
    environment.imagesFolder = u"/station/images";
    juxSetPaintEnvironment(environment);
    Shared_GiftCertificate screen;
    // The paint environment is shared by the whole program, so it is put back before any
    // expectation can end the test.
    juxSetPaintEnvironment({});
    const std::pair<juxButton*, const char*> images[] = {{&screen.GetFindButton(), "find.gif"},
                                                         {&screen.GetNewButton(), "add.gif"},
                                                         {&screen.GetDeleteButton(), "delete.gif"},
                                                         {&screen.GetSaveButton(), "save.gif"},
                                                         {&screen.GetPrintButton(), "print.gif"},
                                                         {&screen.GetCloseButton(), "close.gif"},
                                                         {&screen.GetRecalculateButton(), "recalculate.gif"}};
    for (const auto& [button, image] : images) {
        EXPECT_EQ(button->GetImage().ToUtf8(), "/station/images/" + std::string(image))
            << button->GetText().ToUtf8();
    }
}

// ---- States --------------------------------------------------------------------------------------------

// The screen after each action of a table: what is enabled, its mode and number, the form, the boxes,
// whether it is still open, the accepted flag and the stored certificates.
class GiftCertificateStatesTest : public GiftCertificateScreenTest {
  protected:
    struct Case {
        const char* name;
        // The steps run while the screen is open. An empty function, as in the opening case, shows
        // the screen as it comes up.
        std::function<void(Shared_GiftCertificate&)> steps;
        std::string enabled;
        std::string mode;
        std::string form;
        Lines boxes;
        // What Run returned: true if the screen was still open when the steps had ended. It is
        // checked apart from the accepted flag, which Close and OnOK set to 1 and which stays 0 as
        // long as the screen is open.
        bool open;
        int accepted;
        Lines rows;
    };
    // Each case gets a new screen and the fixture's rows, so cases don't depend on their order.
    // The state is read after Run has returned, which works because the screen object outlives the
    // run and its controls keep their contents.
    void ExpectStates(const std::vector<Case>& cases) {
        // Only the Delete case asks a question; the answer is set once for the whole table.
        AnswerQuestions(kAnswerYes);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            m_scope->boxes.clear();
            Shared_GiftCertificate screen;
            const bool open = Run(screen, [&] { c.steps(screen); });
            EXPECT_EQ(Enabled(screen), c.enabled);
            EXPECT_EQ(Mode(screen), c.mode);
            EXPECT_EQ(Form(screen), c.form);
            EXPECT_EQ(BoxLines(), c.boxes);
            EXPECT_EQ(open, c.open);
            EXPECT_EQ(screen.GetAccepted(), c.accepted);
            EXPECT_EQ(Certificates(), c.rows);
            // Besides the rows this has to put the counter back: each case that saves expects
            // number 1001 again.
            ResetRows();
        }
    }
};

// The cases follow one certificate through its states: empty, editing after New, stored after Save
// or Find, and empty again after Delete. Only Save adds a row. The deleted certificate 7 is still
// among the expected rows, since Certificates lists deleted ones too, as it does 6.
TEST_P(GiftCertificateStatesTest, OpeningNewSaveFindAndDelete) {
    ExpectStates({
        {"opening",
         [](Shared_GiftCertificate&) {},
         kEmpty,
         "new ",
         "|00000000|||||00000000|||||",
         {},
         true,
         0,
         kFixtureRows},
        {"New: today's purchase date, the expiration date kept",
         [this](Shared_GiftCertificate& screen) {
             // The date is set before New is pressed, to tell the two dates apart: New overwrites
             // the purchase date with 20240305 and leaves the expiration date at 20240601.
             Step([&screen] { screen.GetExpirationDateField().SetDate(u"20240601"); });
             Press(screen, u"New");
         },
         kEditing,
         "new ",
         "|20240305|||||20240601|||||",
         {},
         true,
         0,
         kFixtureRows},
        {"a refused save keeps the entries and editing",
         [this](Shared_GiftCertificate& screen) {
             TypeEntry(screen, kNoValue);
             Press(screen, u"Save");
         },
         kEditing,
         "new ",
         "|20240305|||||00000000|Dee|Fox|||",
         {kValueBox},
         true,
         0,
         kFixtureRows},
        {"Save",
         [this](Shared_GiftCertificate& screen) {
             // The entry gives no redemption value of its own, so the form and the row both show
             // 30 twice. The redeemed and remaining values stay empty after a save; they are
             // filled when Find loads the certificate.
             TypeEntry(screen, kDeeForEve);
             Press(screen, u"Save");
         },
         kStored,
         "saved 1001",
         "1001|20240305|30|30|||00000000|Dee|Fox|Eve|Gray|Thanks",
         {},
         true,
         0,
         With(kFixtureRows, kDee)},
        {"Find",
         [this](Shared_GiftCertificate& screen) { Find(screen, u"7"); },
         kStored,
         "saved 7",
         kForm7,
         {},
         true,
         0,
         kFixtureRows},
        {"Delete: emptied, the dates kept",
         [this](Shared_GiftCertificate& screen) {
             // Certificate 7 has both dates, so the expected form can show that emptying spares
             // 20240101 and 20241231 while the number, values, names and note go.
             Find(screen, u"7");
             Press(screen, u"Delete");
         },
         kEmpty,
         "new ",
         "|20240101|||||20241231|||||",
         {kDeleteQuestion},
         true,
         0,
         kFixtureRows},
    });
}

// These are the ways out of each state. While editing, Cancel and OnCancel drop the entries but
// leave the screen open; on a stored certificate Close leaves the screen. OnOK has to save first
// and closes only when that worked.
TEST_P(GiftCertificateStatesTest, CancelCloseAndOk) {
    ExpectStates({
        {"Cancel while editing discards the certificate",
         [this](Shared_GiftCertificate& screen) {
             TypeEntry(screen, kDeeForEve);
             Press(screen, u"Cancel");
         },
         kEmpty,
         "new ",
         "|20240305|||||00000000|||||",
         {},
         true,
         0,
         kFixtureRows},
        {"OnCancel while editing does the same",
         [this](Shared_GiftCertificate& screen) {
             TypeEntry(screen, kDeeForEve);
             Step([&screen] { screen.OnCancel(); });
         },
         kEmpty,
         "new ",
         "|20240305|||||00000000|||||",
         {},
         true,
         0,
         kFixtureRows},
        {"OnCancel on a stored certificate empties it and keeps its number",
         [this](Shared_GiftCertificate& screen) {
             // OnCancel clears the fields but not the mode: the controls are those of the empty
             // state while the screen still counts as showing saved certificate 7. Delete, by
             // contrast, sets the mode back to new.
             Find(screen, u"7");
             Step([&screen] { screen.OnCancel(); });
         },
         kEmpty,
         "saved 7",
         "|20240101|||||20241231|||||",
         {},
         true,
         0,
         kFixtureRows},
        {"OnOK saves the pending certificate and closes",
         [this](Shared_GiftCertificate& screen) {
             // No Save is pressed here, so the row for 1001 can only come from OnOK itself. The
             // accepted flag of 1 goes with the closing.
             TypeEntry(screen, kDeeForEve);
             Step([&screen] { screen.OnOK(); });
         },
         kStored,
         "saved 1001",
         "1001|20240305|30|30|||00000000|Dee|Fox|Eve|Gray|Thanks",
         {},
         false,
         1,
         With(kFixtureRows, kDee)},
        {"OnOK with a refused save stays open",
         [this](Shared_GiftCertificate& screen) {
             // The missing value makes the save fail inside OnOK. The box, the open screen and the
             // flag of 0 together show that a refusal stops the closing and loses no entry.
             TypeEntry(screen, kNoValue);
             Step([&screen] { screen.OnOK(); });
         },
         kEditing,
         "new ",
         "|20240305|||||00000000|Dee|Fox|||",
         {kValueBox},
         true,
         0,
         kFixtureRows},
        {"Close on a stored certificate closes",
         [this](Shared_GiftCertificate& screen) {
             Find(screen, u"7");
             Press(screen, u"Close");
         },
         kStored,
         "saved 7",
         kForm7,
         {},
         false,
         1,
         kFixtureRows},
    });
}

TEST_P(GiftCertificateScreenTest, TheRedemptionValueFollowsThePurchaseValueUntilChangedItself) {
    Shared_GiftCertificate screen;
    Lines seen;
    // The reading is queued as a step of the run, so it sees the field as it is between two
    // actions and not as it is at the end.
    const auto look = [&] {
        Check([&] { seen.push_back(screen.GetRedemptionValueField().GetText().ToUtf8()); });
    };
    Run(screen, [&] {
        Press(screen, u"New");
        Type(screen, screen.GetPurchaseValueField(), u"25");
        // Typing in another field takes the focus out of the value just edited, so each look comes
        // after the edited field was left. The same is done after the 30 and the 40.
        Type(screen, screen.GetBuyerFirstNameField(), u"Dee");
        look();
        Type(screen, screen.GetRedemptionValueField(), u"30");
        Type(screen, screen.GetBuyerLastNameField(), u"Fox");
        look();
        Type(screen, screen.GetPurchaseValueField(), u"40");
        Type(screen, screen.GetNoteField(), u"x");
        look();
    });
    // The 30 survives the move to the last name, so leaving a field does not copy the purchase
    // value again. The 40 replaces it, so a redemption value of its own lasts only until the next
    // edit of the purchase value.
    EXPECT_EQ(seen, (Lines{"25", "30", "40"}));
}

// Each kind of edit of the purchase value after a redemption value of its own was typed: the redemption
// value shows the new purchase value at once, and Enter (which presses Save, moving the focus) stores the
// two values shown. Only passing through the purchase field changes nothing.
TEST_P(GiftCertificateScreenTest, EachPurchaseValueEditReachesTheRedemptionValueAndEnterStoresWhatIsShown) {
    struct Case {
        const char* name;
        std::function<void(Shared_GiftCertificate&)> edit;
        // The redemption value shown after the edit, and the stored purchase|redemption.
        std::string shown;
        std::string stored;
    };
    // The click and the keys share one step, so nothing comes between entering the field and
    // editing it. The keys are captured by value because the returned function is kept in the
    // table and runs long after this call has ended.
    const auto inPurchase = [this](std::function<void()> keys) {
        return [this, keys](Shared_GiftCertificate& screen) {
            Step([this, &screen, keys] {
                ClickNow(screen, screen.GetPurchaseValueField());
                keys();
            });
        };
    };
    const std::vector<Case> cases = {
        {"retyped",
         [this](Shared_GiftCertificate& screen) { Type(screen, screen.GetPurchaseValueField(), u"24"); },
         "24", "24|24"},
        {"Backspace", inPurchase([this] {
             // From 20, Backspace at the end leaves 2.
             P().Key(platform::vk::End);
             P().Key(platform::vk::Back);
         }),
         "2", "2|2"},
        {"Delete", inPurchase([this] {
             // From 20, Delete at the start leaves 0. The save is expected to go through with 0|0:
             // a typed zero counts as a value, and only an empty field is refused as missing.
             P().Key(platform::vk::Home);
             P().Key(platform::vk::Delete);
         }),
         "0", "0|0"},
        {"pasted", inPurchase([this] {
             // The paste has to replace the old value: the expected result is 24, not 20 and 24
             // run together.
             P().SetClipboardText(u"24");
             P().Key('V', platform::Modifiers{false, true});
         }),
         "24", "24|24"},
        {"the on-screen keyboard",
         [this](Shared_GiftCertificate& screen) {
             Step([this, &screen] {
                 // The fixture works without the touch keyboard; its button shows from the next paint.
                 g_theApp().SetOnScreenKeyboard(1);
                 juxTextField& field = screen.GetPurchaseValueField();
                 field.Repaint();
                 const juxRect button = field.GetKeyboardRect();
                 P().Advance(600);
                 // The click goes to the middle of the rectangle the field reports for its
                 // keyboard button, so it doesn't depend on where the field places it.
                 P().Click(screen.GetHandle(), button.x + button.width / 2, button.y + button.height / 2);
             });
             // The keyboard is a dialog of its own that the click opens, so it can be looked up
             // only in a later step.
             Step([this] {
                 // The setting belongs to the application and not to the screen. It is switched
                 // back before the assertion, so that it is reset even if no keyboard was found.
                 g_theApp().SetOnScreenKeyboard(0);
                 juxKeyboardDialog* keyboard = FindOpenDialog<juxKeyboardDialog>(P());
                 ASSERT_NE(keyboard, nullptr) << "the keyboard button opened the keyboard";
                 // The key adds to the text already in the field, so 20 becomes 204, unlike the
                 // retyped and the pasted value, which replace it.
                 PressKey(P(), *keyboard, u"4");
                 ClickButton(P(), *keyboard, keyboard->GetOkButton());
             });
         },
         "204", "204|204"},
        {"only passed through", inPurchase([] {}), "25", "20|25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        Shared_GiftCertificate screen;
        std::string shown;
        Run(screen, [&] {
            Press(screen, u"New");
            // The names go in before the values, so that the edit under test is the last input
            // before Enter and the focus is still where the edit left it.
            Type(screen, screen.GetBuyerFirstNameField(), u"Dee");
            Type(screen, screen.GetBuyerLastNameField(), u"Fox");
            Type(screen, screen.GetPurchaseValueField(), u"20");
            // The order matters: typing the purchase value last would overwrite the 25. With 20
            // and 25 in place, an edit that fails to reach the redemption value shows as a
            // leftover 25, and a copy made by merely entering the field shows as 20.
            Type(screen, screen.GetRedemptionValueField(), u"25");
            c.edit(screen);
            Check([&] { shown = screen.GetRedemptionValueField().GetText().ToUtf8(); });
            // Enter is sent as a step after the reading, so a value corrected only by the save
            // would differ from the one recorded as shown.
            Step([this] { P().Key(platform::vk::Return); });
        });
        EXPECT_EQ(shown, c.shown) << "the redemption value on screen before Enter";
        EXPECT_EQ(BoxLines(), Lines());
        // No recipient was typed, so the buyer's names are stored twice. The value pair is the
        // only part of the row that differs between cases.
        EXPECT_EQ(Certificates(), With(kFixtureRows, "1001|20240305|" + c.stored + "||Dee|Fox|Dee|Fox||"));
        ResetRows();
    }
}

// ---- Saving --------------------------------------------------------------------------------------------

// Save of what was typed: the boxes, the state after it, the stored rows and the counter, and what Find
// then shows of a stored certificate.
class GiftCertificateSaveTest : public GiftCertificateScreenTest {
  protected:
    struct Case {
        const char* name;
        Entry entry;
        // Run before the screen is built; an empty function means that the database works
        // normally.
        std::function<void()> fault;
        Lines boxes;
        // The row stored; empty when none is.
        std::string stored;
        // The last number drawn, as the counter row holds it: 1000 if no number was taken, 1001 if
        // one was, and empty if there is no counter row.
        std::string counter;
        // The remaining value Find shows of the stored row.
        std::string remaining;
    };
    // The stored field decides what is expected throughout. Empty means refused: still editing,
    // mode new, the fixture's rows only. Otherwise the certificate must be stored as 1001 and is
    // then loaded again with Find, which checks the row as the screen reads it back.
    void ExpectSaves(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            m_scope->boxes.clear();
            if (c.fault) {
                c.fault();
            }
            Shared_GiftCertificate screen;
            std::string afterSave;
            std::string modeAfterSave;
            std::string found;
            Run(screen, [&] {
                TypeEntry(screen, c.entry);
                Press(screen, u"Save");
                // The state is recorded before Find, which puts the screen into the stored state
                // itself and would hide a save that had left it editing.
                Check([&] {
                    afterSave = Enabled(screen);
                    modeAfterSave = Mode(screen);
                });
                if (!c.stored.empty()) {
                    Find(screen, u"1001");
                    Check([&] { found = Form(screen); });
                }
            });
            EXPECT_EQ(BoxLines(), c.boxes);
            EXPECT_EQ(afterSave, c.stored.empty() ? kEditing : kStored);
            EXPECT_EQ(modeAfterSave, c.stored.empty() ? "new " : "saved 1001");
            EXPECT_EQ(Certificates(), c.stored.empty() ? kFixtureRows : With(kFixtureRows, c.stored));
            EXPECT_EQ(Counter(), c.counter);
            if (!c.stored.empty()) {
                // What Find shows of it: nothing redeemed, the whole redemption value remaining.
                const Lines shown = Split(found);
                // The parts are read by index below, so a form of another length has to end the
                // test here.
                ASSERT_EQ(shown.size(), 12u) << found;
                EXPECT_EQ(shown[0], "1001");
                // The redeemed value stays empty and is not shown as 0, although the remaining
                // value is worked out as if it were.
                EXPECT_EQ(shown[4], "");
                EXPECT_EQ(shown[5], c.remaining);
            }
            ResetRows();
        }
    }
};

// Each case fills in one field more than the last and expects exactly one box, so the checks stop
// at the first thing missing. The counter stays at 1000 because they run before a number is drawn.
TEST_P(GiftCertificateSaveTest, AMissingValueOrBuyerNameIsRefusedInThatOrder) {
    ExpectSaves({
        {"no purchase value",
         {u"", std::nullopt, u"", u"", u"", u"", u"", u""},
         {},
         {kValueBox},
         "",
         "1000",
         ""},
        {"no buyer first name",
         {u"30", std::nullopt, u"", u"", u"", u"", u"", u""},
         {},
         {kFirstNameBox},
         "",
         "1000",
         ""},
        {"no buyer last name",
         {u"30", std::nullopt, u"Dee", u"", u"", u"", u"", u""},
         {},
         {kLastNameBox},
         "",
         "1000",
         ""},
    });
}

// Each recipient name is filled in by itself: Eve without a last name becomes Eve Fox, not Dee
// Fox. An entry without a redemption value leaves that field alone, while an empty text clears it.
// The last case has 25 paid and 30 to redeem, and its remaining 30.00 shows that the redemption
// value is what counts.
TEST_P(GiftCertificateSaveTest, ACertificateIsStoredAsTypedWithTheBuyersNamesForMissingRecipientNames) {
    ExpectSaves({
        {"both recipient names empty: the buyer's",
         {u"30", std::nullopt, u"Dee", u"Fox", u"", u"", u"", u""},
         {},
         {},
         "1001|20240305|30|30||Dee|Fox|Dee|Fox||",
         "1001",
         "30.00"},
        {"the recipient's last name empty: the buyer's",
         {u"30", std::nullopt, u"Dee", u"Fox", u"Eve", u"", u"", u""},
         {},
         {},
         "1001|20240305|30|30||Dee|Fox|Eve|Fox||",
         "1001",
         "30.00"},
        {"a redemption value cleared after the purchase value was typed: the purchase value",
         {u"25", u"", u"Dee", u"Fox", u"Eve", u"Gray", u"", u""},
         {},
         {},
         "1001|20240305|25|25||Dee|Fox|Eve|Gray||",
         "1001",
         "25.00"},
        {"a redemption value of its own and an expiration date",
         {u"25", u"30", u"Dee", u"Fox", u"Eve", u"Gray", u"Thanks", u"20250305"},
         {},
         {},
         "1001|20240305|25|30||Dee|Fox|Eve|Gray|20250305|Thanks",
         "1001",
         "30.00"},
    });
}

// A value is an amount or refused before anything is stored: read as its leading number it would store
// another value than the one typed (a redemption value of "25.025.000" counted 25.03).
TEST_P(GiftCertificateSaveTest, AValueThatIsNotAnAmountIsRefused) {
    // The last value is a 1 followed by the letter O, whose leading number would be 1. Its
    // redemption value is empty and takes over the purchase value, so the message has to name the
    // purchase value, the field where the mistake was typed.
    ExpectSaves({
        {"a purchase value of letters",
         {u"ten", std::nullopt, u"Dee", u"Fox", u"Eve", u"Gray", u"", u""},
         {},
         {"Invalid entry: Purchase Value must be a number."},
         "",
         "1000",
         ""},
        {"a redemption value of two points",
         {u"25", u"25.025.000", u"Dee", u"Fox", u"Eve", u"Gray", u"", u""},
         {},
         {"Invalid entry: Redemption Value must be a number."},
         "",
         "1000",
         ""},
        {"a purchase value of letters taken over by an empty redemption value",
         {u"1O", u"", u"Dee", u"Fox", u"Eve", u"Gray", u"", u""},
         {},
         {"Invalid entry: Purchase Value must be a number."},
         "",
         "1000",
         ""},
    });
}

// The faults come in the order a sale meets them, and the counter tells how far it got: no row to
// read, a number that could not be written back, then two failures after 1001 was drawn. The two
// box titles differ in the case of one letter and are compared exactly.
TEST_P(GiftCertificateSaveTest, ADatabaseFaultIsReportedAndKeepsEditing) {
    ExpectSaves({
        {"no counter row",
         kDeeForEve,
         [this] { ClearTable(u"identitykeys"); },
         {"Database error: Error generating a new Certificate#"},
         "",
         "",
         ""},
        {"the counter cannot be written",
         kDeeForEve,
         [this] { Counting().failUpdateTable = u"identitykeys"; },
         {"Database error: Error generating a new Certificate#"},
         "",
         "1000",
         ""},
        // The number is drawn before the row's unit of work: a sale that fails leaves it unused.
        {"the table does not open",
         kDeeForEve,
         [this] { Counting().failOpenTable = u"gift_certificate"; },
         {"Database Error: Error saving record"},
         "",
         "1001",
         ""},
        {"the row is not stored",
         kDeeForEve,
         [this] { Counting().failUpdateTable = u"gift_certificate"; },
         {"Database Error: Error saving record"},
         "",
         "1001",
         ""},
    });
}

// A program killed at each statement (SQLite, each its own connection) or each file write (the record
// file) of a sale leaves Dee's certificate whole under the number it drew, or no certificate; the next
// open rolls back what a killed unit left.
TEST_P(GiftCertificateSaveTest, AProgramKilledDuringASaleLeavesTheWholeCertificateOrNone) {
    // The row from its first separator on. A killed sale may have used up a number, so the
    // certificate stored in the end need not be 1001, and only the rest of the row can be
    // compared.
    const std::string deeWithoutNumber = kDee.substr(kDee.find('|'));
    // The number of steps in a sale is not known beforehand. The kill moves back one step each
    // round until a sale gets through before its turn comes, which ends the loop.
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE("killed before step " + std::to_string(killAt));
        // The record file is closed before the fork so that parent and child never hold it open
        // together. The SQL connection may stay open, because the child makes one of its own and
        // leaves the inherited one alone.
        if (!m_env.IsSql()) {
            m_env.Get()->CloseDatabase();
        }
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Each child gets a root folder of its own, so what one killed program leaves there is
            // not met by the next.
            const std::string root = m_folder.File("program" + std::to_string(killAt));
            std::filesystem::create_directories(root);
            ::setenv("JUXGAS_ROOT", root.c_str(), 1);
            juxDbSQL own;
            int sent = 0;
            // Created only after the database has been reopened, so the file steps of opening it
            // are not counted and the first kill falls into the sale.
            std::optional<juxKillAtFileStep> faults;
            if (m_env.IsSql()) {
                if (m_env.Server().Open(own) != 1) {
                    ::_exit(255);
                }
                // Set after Open for the same reason: the statements that open the connection
                // don't count.
                own.SetStatementObserver([&sent, killAt](const juxString&) {
                    if (++sent == killAt) {
                        // SIGKILL cannot be caught, so no destructor, rollback or flush runs in
                        // the child. The database is left just as it would be if the program
                        // vanished.
                        std::raise(SIGKILL);
                    }
                });
                juxDatabase* itself = &own;
                // The owner handed out has a deleter that does nothing, because the connection is
                // a local object of the child. With a normal deleter it would be destroyed by two
                // owners.
                juxApplication::SetDatabaseFactory(
                    [itself](const juxDatabaseRequest&) { return juxDatabaseOwner(itself, [](juxDatabase*) {}); });
                g_theApp().CreateDatabaseObject(SettingsPath());
            } else {
                if (!m_env.Reopen()) {
                    ::_exit(255);
                }
                faults.emplace(killAt);
            }
            Shared_GiftCertificate screen;
            Run(screen, [&] {
                TypeEntry(screen, kDeeForEve);
                Press(screen, u"Save");
            });
            // _exit runs no destructor that would touch the parent's connection.
            ::_exit(m_scope->boxes.empty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (!m_env.IsSql()) {
            // Reopening comes before the rows are read, since for the record file this is where
            // the unfinished work of a killed child is undone.
            ASSERT_TRUE(m_env.Reopen());
        }
        // Checked after every kill: a row that is not the fixture's must be Dee's in full, so a
        // certificate stored with some fields missing is caught in the round that left it.
        for (const std::string& row : Certificates()) {
            if (std::find(kFixtureRows.begin(), kFixtureRows.end(), row) == kFixtureRows.end()) {
                EXPECT_EQ(row.substr(row.find('|')), deeWithoutNumber) << row;
            }
        }
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!killed) {
            // A child that ended by itself must have exit code 0. A database that didn't open
            // gives 255 and a sale that showed a box gives 1, and both fail here instead of
            // passing for a finished run.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the sale failed without a kill";
            // The rows are not reset between rounds, so exactly five also shows that none of the
            // killed sales before left a certificate.
            EXPECT_EQ(Certificates().size(), kFixtureRows.size() + 1) << "only a sale that ended stores one";
            break;
        }
        // A failure would most likely repeat with each later step, so the loop stops at the first
        // round that shows one.
        if (HasFailure()) {
            break;
        }
        // Bounds the loop in case the child is killed in every round.
        ASSERT_LT(killAt, 200) << "the sale never ended";
    }
}

// ---- Finding -------------------------------------------------------------------------------------------

TEST_P(GiftCertificateScreenTest, FindListsTheActiveCertificatesAndShowsThePickedOneReadOnly) {
    Shared_GiftCertificate screen;
    std::string title;
    Lines columns;
    Lines listed;
    Lines states;
    const auto look = [&] {
        Check([&] { states.push_back(Enabled(screen) + " / " + Mode(screen) + " / " + Form(screen)); });
    };
    Run(screen, [&] {
        Press(screen, u"Find");
        // The list is read while the search dialog is open. Picking a certificate closes it, so
        // the reading has to be queued before Pick.
        Check([&] {
            auto* search = FindOpenDialog<Shared_SearchDialog>(P());
            ASSERT_NE(search, nullptr);
            title = juxString(m_scope->Info(search->GetHandle()).title).ToUtf8();
            juxTable& grid = search->GetGrid();
            for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
                // The grid may hold columns the user never sees; only the visible ones belong to
                // the expected headings.
                if (column.visible != 0) {
                    columns.push_back(column.key.ToUtf8() + " " + column.caption.ToUtf8());
                }
            }
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                std::string line;
                for (const char16_t* column : {u"identitycertno", u"buyerfirstname", u"buyerlastname"}) {
                    juxString value;
                    grid.GetCellValue(row, column, value);
                    // Values are trimmed, so padding from the database doesn't count. The
                    // separator goes in only once the line has text, which gives 7|Ann|Lee with
                    // none in front.
                    line += (line.empty() ? "" : "|") + value.Trim().ToUtf8();
                }
                listed.push_back(line);
            }
        });
        Pick(u"7");
        look();
        // A cancelled pick changes nothing.
        Find(screen, u"");
        look();
        Find(screen, u"8");
        look();
    });
    EXPECT_EQ(title, "Please select the certificate you want to view.");
    EXPECT_EQ(columns, (Lines{"identitycertno Certificate#", "buyerfirstname Buyer First Name",
                              "buyerlastname Buyer Last Name"}));
    EXPECT_EQ(listed, (Lines{"7|Ann|Lee", "8|Cy|Dunn", "9|Gil|Hart"})) << "active certificates only";
    // Expected twice: once after the pick and again after the cancelled search, which must leave
    // the number, the form and the buttons alone.
    const std::string stored7 = kStored + " / saved 7 / " + kForm7;
    // Certificate 8 has 20 to redeem and 0.50 redeemed, so 19.50 remains. It has no expiration
    // date, note or recipient of its own kind to carry over from 7, so anything left of 7 in the
    // form would show.
    EXPECT_EQ(states,
              (Lines{stored7, stored7,
                     kStored + " / saved 8 / 8|20240201|20|20|0.50|19.50|00000000|Cy|Dunn|Cy|Dunn|"}));
    EXPECT_EQ(BoxLines(), Lines());
    EXPECT_EQ(Certificates(), kFixtureRows) << "nothing written";
}

TEST_P(GiftCertificateScreenTest, FindAndNewSaveAPendingCertificateFirstAndStayWhenItIsRefused) {
    // The value is there and the first name missing, so the save gets past the value check and
    // stops at the name. One box is expected, naming the first name.
    const Entry noFirstName{u"30", std::nullopt, u"", u"Fox", u"", u"", u"", u""};
    struct Case {
        const char* name;
        Entry entry;
        std::function<void(Shared_GiftCertificate&)> then;
        std::string state;
        Lines boxes;
        Lines rows;
    };
    // The form after the refusal still holds all that was typed, with the redemption value that
    // followed the purchase value, and no number was given to it.
    const std::string pendingRefused = kEditing + " / new  / |20240305|30|30|||00000000||Fox|||";
    // Find saves only once a certificate has been picked, which is why the cancelled one leaves
    // the entries pending and the table unchanged. A refused save stops the pick from being
    // loaded, as that would overwrite the entries.
    const Case cases[] = {
        {"Find stores it, then shows the pick",
         kDeeForEve,
         [this](Shared_GiftCertificate& screen) { Find(screen, u"7"); },
         kStored + " / saved 7 / " + kForm7,
         {},
         With(kFixtureRows, kDee)},
        {"a refused save keeps Find where it was",
         noFirstName,
         [this](Shared_GiftCertificate& screen) { Find(screen, u"7"); },
         pendingRefused,
         {kFirstNameBox},
         kFixtureRows},
        {"a cancelled Find saves nothing",
         kDeeForEve,
         [this](Shared_GiftCertificate& screen) { Find(screen, u""); },
         kEditing + " / new  / |20240305|30|30|||00000000|Dee|Fox|Eve|Gray|Thanks",
         {},
         kFixtureRows},
        {"New stores it, then starts the next",
         kDeeForEve,
         [this](Shared_GiftCertificate& screen) { Press(screen, u"New"); },
         kEditing + " / new  / " + kNewForm,
         {},
         With(kFixtureRows, kDee)},
        {"a refused save keeps New where it was",
         noFirstName,
         [this](Shared_GiftCertificate& screen) { Press(screen, u"New"); },
         pendingRefused,
         {kFirstNameBox},
         kFixtureRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        Shared_GiftCertificate screen;
        std::string state;
        Run(screen, [&] {
            TypeEntry(screen, c.entry);
            // Save is not pressed between the entry and the action, so a row that appears was
            // stored by Find or New.
            c.then(screen);
            Check([&] { state = Enabled(screen) + " / " + Mode(screen) + " / " + Form(screen); });
        });
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(Certificates(), c.rows);
        ResetRows();
    }
}

// ---- Deleting ------------------------------------------------------------------------------------------

TEST_P(GiftCertificateScreenTest, DeleteAsksAndRemovesOnlyACertificateWithNothingRedeemed) {
    struct Case {
        const char* name;
        const char16_t* number;
        int answer;
        bool failUpdate;
        Lines boxes;
        // Deleted afterwards (6 was from the start).
        Lines deleted;
        // Listed by Find afterwards.
        Lines listed;
    };
    // The question comes first and the refusal after it: the redeemed value is looked at only when
    // the user has said yes.
    const std::string redeemedBox =
        "Cannot delete redeemed certificates: This certificate has already been fully or "
        "partially redeemed, so it cannot be deleted.";
    const Case cases[] = {
        {"0.50 redeemed is refused",
         u"8",
         kAnswerYes,
         false,
         {kDeleteQuestion, redeemedBox},
         {"6"},
         {"7", "8", "9"}},
        {"0.00 redeemed is deleted", u"9", kAnswerYes, false, {kDeleteQuestion}, {"6", "9"}, {"7", "8"}},
        {"an empty redeemed value is deleted",
         u"7",
         kAnswerYes,
         false,
         {kDeleteQuestion},
         {"6", "7"},
         {"8", "9"}},
        {"No keeps it", u"7", kAnswerNo, false, {kDeleteQuestion}, {"6"}, {"7", "8", "9"}},
        {"a refused update keeps it",
         u"7",
         kAnswerYes,
         true,
         {kDeleteQuestion, "Database Error: Error deleting selected record"},
         {"6"},
         {"7", "8", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        AnswerQuestions(c.answer);
        Shared_GiftCertificate screen;
        std::string before;
        std::string after;
        Lines listed;
        Run(screen, [&] {
            Find(screen, c.number);
            // The fault is set after Find has loaded the certificate, so the update made by Delete
            // is the first to meet it.
            Check([&] {
                before = Enabled(screen) + " / " + Mode(screen) + " / " + Form(screen);
                if (c.failUpdate) {
                    Counting().failUpdateTable = u"gift_certificate";
                }
            });
            Press(screen, u"Delete");
            Check([&] {
                after = Enabled(screen) + " / " + Mode(screen) + " / " + Form(screen);
                // Cleared before the search that follows, so that the list is read from a database
                // that works again.
                Counting().failUpdateTable = juxString();
            });
            // The list is a second witness beside Deleted: a deleted certificate must also be gone
            // from what the user can pick.
            Press(screen, u"Find");
            Check([&] {
                auto* search = FindOpenDialog<Shared_SearchDialog>(P());
                ASSERT_NE(search, nullptr);
                juxTable& grid = search->GetGrid();
                for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                    juxString value;
                    grid.GetCellValue(row, u"identitycertno", value);
                    listed.push_back(value.Trim().ToUtf8());
                }
            });
            // The empty pick cancels the search, which would otherwise stay open on top of the
            // screen.
            Pick(u"");
        });
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(Deleted(), c.deleted);
        EXPECT_EQ(listed, c.listed);
        // Certificate 6 is deleted from the start, so two entries mean that this case deleted its
        // own.
        if (c.deleted.size() == 2) {
            // Emptied but for the two dates.
            const Lines form = Split(before.substr(before.rfind(" / ") + 3));
            ASSERT_EQ(form.size(), 12u);
            EXPECT_EQ(after, kEmpty + " / new  / |" + form[1] + "|||||" + form[6] + "|||||");
        } else {
            // State, mode and form are compared together, so after a refusal, a No or a failed
            // update the certificate must still be shown as stored under its number.
            EXPECT_EQ(after, before) << "the form unchanged";
        }
        ResetRows();
    }
}

// ---- Balance -------------------------------------------------------------------------------------------

TEST_P(GiftCertificateScreenTest, RecalculateBalanceShowsAndStoresWhatTheActivePaymentsRedeemed) {
    // Two active payments on certificate 7 add up to 10.00 + 5.50 = 15.50. The inactive 20.00 and
    // the 3.00 paid with certificate 8 are there to be left out; counting either would give 35.50
    // or 18.50.
    AddCertificatePayment(*m_db, u"GCERT", u"10.00", u"7", u"Y");
    AddCertificatePayment(*m_db, u"GCERT", u"5.50", u"7", u"Y");
    AddCertificatePayment(*m_db, u"GCERT", u"20.00", u"7", u"N");
    AddCertificatePayment(*m_db, u"GCERT", u"3.00", u"8", u"Y");
    Shared_GiftCertificate screen;
    std::string shown;
    Run(screen, [&] {
        Find(screen, u"7");
        Press(screen, u"Recalculate Balance");
        Check([&] { shown = Form(screen); });
    });
    // The remaining value is taken from the redemption value: 50 - 15.50 = 34.50. From the
    // purchase value of 45 it would be 29.50.
    EXPECT_EQ(shown, "7|20240101|45|50|15.50|34.50|20241231|Ann|Lee|Bob|Ray|Birthday");
    // The row already holds 15.50 although nothing was saved by hand, so the button writes the new
    // balance itself. Certificate 8 keeps its 0.50 despite its payment, because only the
    // certificate shown is recalculated.
    EXPECT_EQ(Certificates(),
              (Lines{k6, "7|20240101|45|50|15.50|Ann|Lee|Bob|Ray|20241231|Birthday", k8, k9}));
    EXPECT_EQ(BoxLines(), Lines());
}

// ---- Printing ------------------------------------------------------------------------------------------

TEST_P(GiftCertificateScreenTest, PrintPrintsWhatTheScreenShows) {
    juxTestFolder printed;
    // The path names a socket in the new, empty folder, so no print server answers there and the
    // page can't reach a real printer.
    PrintDestination::SetPrintServer(printed.File("no-print-server.sock"));
    PrintDestination::SetFilePrinterFolder(printed.Path());
    // The loader stands in for the stored printer list and offers a single report printer, so the
    // page has just one place to go.
    juxApplication::SetPrinterRecordLoader([](const juxString&, std::vector<PrinterRecord>& records) {
        PrinterRecord record;
        record.printerType = PrinterRecord::kReportPrinter;
        record.printerName = u"File Printer";
        records.push_back(record);
        return true;
    });
    Shared_GiftCertificate screen;
    Run(screen, [&] {
        Find(screen, u"7");
        Press(screen, u"Print");
    });
    // These settings belong to the whole program. They are put back before the first assertion,
    // since an assertion that fails leaves the test at once.
    juxApplication::SetPrinterRecordLoader({});
    PrintDestination::SetPrintServer("");
    PrintDestination::SetFilePrinterFolder("");

    Lines files;
    for (const auto& entry : std::filesystem::directory_iterator(printed.Path())) {
        if (entry.path().extension() == ".pdf") {
            files.push_back(entry.path().string());
        }
    }
    // One press of Print must give one document. This has to end the test when it fails, because
    // the first file is opened next.
    ASSERT_EQ(files.size(), 1u);
    const PdfReadBack pdf = ReadPdf(files[0]);
    ASSERT_TRUE(pdf.ok);
    using Words = std::vector<std::string>;
    // The amount printed is the redemption value, 50, and not the 45 paid. Words are compared line
    // by line, so spacing on the page doesn't matter but the order of lines and words does.
    const std::vector<Words> expected = {
        {"Gift", "Certificate"},
        {"Certificate", "Number:", "7"},
        {"In", "the", "amount", "of:", "50"},
        {"From:", "Ann", "Lee"},
        {"To:", "Bob", "Ray"},
        {"Note:", "Birthday"},
        {"Signed", "By:", "________________________", "Name:", "____________________________"},
    };
    EXPECT_EQ(PrintedLines(pdf), expected);
    EXPECT_EQ(BoxLines(), Lines());
}

// ---- Opening by name -----------------------------------------------------------------------------------

TEST_P(GiftCertificateScreenTest, TheRegisteredNameOpensTheScreen) {
    // Starting from an empty registry and adding only the sales entries shows that the name comes
    // from the sales registration and not from an earlier test.
    juxClearRegisteredEntries();
    juxRegisterSalesEntries();
    TestFrame frame;
    bool found = false;
    juxScreenAnswer answer;
    std::string title;
    // The call returns only when the opened screen has closed, so the answer is filled in after
    // the next step has pressed Close.
    P().Then([&] { answer = juxOpenScreen(u"Shared_GiftCertificate", &frame, {}, &found); });
    P().Then([&] {
        auto* screen = FindOpenDialog<Shared_GiftCertificate>(P());
        ASSERT_NE(screen, nullptr);
        title = juxString(m_scope->Info(screen->GetHandle()).title).ToUtf8();
        ClickNow(*screen, screen->GetCloseButton());
    });
    // Closing the frame ends its Run below; without this the test would wait forever.
    P().Then([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    juxClearRegisteredEntries();
    EXPECT_TRUE(found);
    // Close counts as accepting, so the result that reaches the caller is 1, in line with the
    // accepted flag in the state tests.
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(title, "Gift Certificates");
    EXPECT_EQ(BoxLines(), Lines()) << "no \"not part of this build\" box";
}

// A suite is set up by the name of its class, and a derived fixture does not take over the setup
// of its base. Each of the three classes needs its own line, or its tests would not run against
// the backends.
INSTANTIATE_TEST_SUITE_P(Backends, GiftCertificateScreenTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, GiftCertificateStatesTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, GiftCertificateSaveTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);

} // namespace
