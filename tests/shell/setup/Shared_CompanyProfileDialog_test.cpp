// The company profile record and screen on the record-file database, an SQLite file and the MariaDB
// test server: the defaults, what Save stores (enciphered, the whole profile, one row), what counts as
// a change, the lengths kept and refused, the readable second address line, a failed store, and the
// name and address dialog.
#include "shell/setup/Shared_CompanyProfileDialog.h"

#include "LookupSetupFixture.h"
#include "core/juxFieldCipher.h"
#include "db/juxCompanyProfile.h"
#include "db/juxLocationTable.h"
#include "shell/setup/Shared_CompanyNameAddressDialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The first test pairs these names with its list of plain texts by index, so both lists must keep
// the same order. A column inserted in one of them alone would compare the later texts with the
// wrong columns.
const std::vector<juxString> kCompanyColumns{
    u"companyname",    u"companyaddress",   u"companyaddress2", u"companycity",  u"companystate",
    u"companyzipcode", u"companytelephone", u"companyfax",      u"companyemail", u"companywebsite"};

// The tests write at two levels and read at two levels. StoreLocation puts a row in through the
// location layer, while the dialog and SaveCompanyProfile go through the profile code. Profile()
// reads back deciphered texts, whereas Stored and DataFileBytes show what really lies in the
// database.
class CompanyProfileTest : public LookupSetupTest {
  protected:
    CompanyProfileRecord Profile() {
        CompanyProfileRecord record;
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value. After a
        // failed read the record is still returned, and the caller's comparison runs on it.
        EXPECT_EQ(GetCompanyProfile(g_theApp().GetDatabase(), &record), 1);
        return record;
    }
    // The company texts of the record joined by "|", from the name to the web site.
    static std::string Texts(const CompanyProfileRecord& record) {
        const juxString texts[] = {GetProfileText(record.companyName), GetProfileText(record.address),
                                   GetProfileText(record.address2),    GetProfileText(record.city),
                                   GetProfileText(record.state),       GetProfileText(record.zipCode),
                                   GetProfileText(record.telephone),   GetProfileText(record.fax),
                                   GetProfileText(record.email),       GetProfileText(record.webSite)};
        std::string joined;
        for (const juxString& text : texts) {
            // The separator is added once something has been joined, so an empty text after the
            // name keeps its place. A fax followed by an empty e-mail address and web site ends in
            // "||". The positions hold as long as the name is not empty.
            joined += (joined.empty() ? "" : "|") + text.ToUtf8();
        }
        return joined;
    }
    // The stored row's column as stored (trimmed by the reader), past the wrapper.
    std::vector<std::string> Stored(const juxString& column) {
        // The result has one entry for each row, so its size also serves as the row count.
        return Rows(juxLocationTable::TableName, {column});
    }
    // A profile stored through the location layer with these plain texts enciphered.
    void StoreLocation(const juxString& name, const juxString& address2,
                       const juxString& webSite = juxString()) {
        LocationRecord location;
        location.CompanyName = Cipher(name);
        location.Address = Cipher(u"1 Congress Ave");
        // A missing line is passed on as empty text and not as the cipher of an empty text. The
        // location layer then sees that there is no second line and joins one itself, which
        // TheSecondAddressLineStaysReadable depends on.
        location.Address2 = address2.IsEmpty() ? juxString() : Cipher(address2);
        location.City = Cipher(u"Austin");
        location.State = Cipher(u"TX");
        location.ZipCode = Cipher(u"78701");
        location.Telephone = Cipher(u"(512) 555-0100");
        // The mixed case matters: AChangeOfLetterCaseOnlyWritesNothing types the same address with
        // other capitals. No fax is set here, so the profile read after this store has an empty
        // one.
        location.Email = Cipher(u"Office@Example.com");
        location.WebSite = webSite.IsEmpty() ? juxString() : Cipher(webSite);
        ASSERT_EQ(m_db->SetLocationInfo(location), 1);
    }
    // Reads the whole file in binary mode, so that a rewrite which changes any byte shows up. The
    // tests call it for the record-file database only.
    std::string DataFileBytes() {
        std::ifstream file(m_env.DataFilePath().ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    void ExpectTooLong(juxDialog& dialog, const char* caption) {
        // The check is queued, so it runs after the typing and the click that were queued before
        // it. The caption is captured as a pointer, so callers must pass a text that outlives the
        // step, such as a literal.
        P().Then([this, &dialog, caption] {
            EXPECT_EQ(BoxLines(),
                      std::vector<std::string>{std::string("Invalid entry: ") + caption + " is too long."});
            EXPECT_EQ(dialog.IsEnded(), 0);
            // Emptied so that the next refusal is again the only box, and so that BoxLines() at
            // the end of a test shows only what came after the last refusal.
            m_scope->boxes.clear();
        });
    }

    static const std::string kDefaults;
};

// The two separators at the end stand for the empty e-mail address and web site. The second
// address line has the same form as the line composed from city, state and zip code.
const std::string CompanyProfileTest::kDefaults =
    "Your Company Name|Street Address|City, ST 00000|City|ST|00000|(000) 000-0000|(000) 000-0000||";

TEST_P(CompanyProfileTest, TheScreenShowsTheDefaultsAndSaveStoresThemWithTheNewTelephone) {
    EXPECT_EQ(Texts(Profile()), kDefaults);
    Shared_CompanyProfileDialog dialog;
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"Company Profile");
            // The expected numbers are outer sizes. The bounds reported by the window layer lack
            // the nominal frame, which is therefore added before comparing.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 600);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 340);
            Shared_CompanyProfilePanel& panel = dialog.GetPanel();
            EXPECT_EQ(panel.GetCompanyNameLabel().GetText(), u"Your Company Name");
            EXPECT_EQ(panel.GetAddressLabel().GetText(), u"Street Address");
            EXPECT_EQ(panel.GetAddress2Label().GetText(), u"City, ST 00000");
            EXPECT_EQ(panel.GetTelephoneField().GetText(), u"(000) 000-0000");
            EXPECT_EQ(panel.GetFaxField().GetText(), u"(000) 000-0000");
            EXPECT_TRUE(panel.GetEmailField().GetText().IsEmpty());
            EXPECT_NE(FindByCaption(dialog, u"Company Information"), nullptr);
        });
        // Only telephone, fax and e-mail address are typed. The other texts in the stored row must
        // come from the defaults the dialog was filled with, which shows that Save writes the
        // whole profile.
        TypeInto(dialog, dialog.GetPanel().GetTelephoneField(), u"(512) 555-0100");
        TypeInto(dialog, dialog.GetPanel().GetFaxField(), u"(512) 555-0199");
        TypeInto(dialog, dialog.GetPanel().GetEmailField(), u"office@example.com");
        ClickCaption(dialog, u"Save");
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Texts(Profile()),
              "Your Company Name|Street Address|City, ST 00000|City|ST|00000|(512) 555-0100|"
              "(512) 555-0199|office@example.com|");

    const std::vector<std::string> plain{
        "Your Company Name", "Street Address", "City, ST 00000",     "City", "ST", "00000",
        "(512) 555-0100",    "(512) 555-0199", "office@example.com", ""};
    for (size_t i = 0; i < kCompanyColumns.size(); ++i) {
        SCOPED_TRACE(kCompanyColumns[i].ToUtf8());
        const std::vector<std::string> stored = Stored(kCompanyColumns[i]);
        ASSERT_EQ(stored.size(), 1u);
        if (plain[i].empty()) {
            EXPECT_TRUE(stored[0].empty());
        } else {
            // Both checks are needed: the first shows that the column does not hold the plain
            // text, the second that what it holds deciphers to exactly that text. An empty text is
            // stored empty, as the branch above expects for the web site.
            EXPECT_NE(stored[0], plain[i]) << "enciphered";
            EXPECT_EQ(DecryptFromBase64(stored[0]).ToUtf8(), plain[i]);
        }
    }
    EXPECT_EQ(Stored(u"locationname"), Stored(u"companyname"));
    const std::vector<std::string> locationId = Stored(u"locationid");
    ASSERT_EQ(locationId.size(), 1u);
    // Deciphering something that is not cipher text gives an empty text here, so an empty result
    // shows that the id was stored in the clear.
    EXPECT_TRUE(DecryptFromBase64(locationId[0]).IsEmpty()) << "not enciphered: " << locationId[0];
}

TEST_P(CompanyProfileTest, AChangeOfLetterCaseOnlyWritesNothing) {
    StoreLocation(u"Jux Fuel Stop", u"Austin, TX 78701");
    const std::vector<std::string> before = Stored(u"companyemail");
    // The record-file database can be compared byte for byte, which would reveal a rewrite of
    // equal values too. On the SQL back-ends only the e-mail column is compared.
    const std::string fileBefore = m_env.IsSql() ? std::string() : DataFileBytes();
    Shared_CompanyProfileDialog dialog;
    const bool open = RunDialog(dialog, [&] {
        TypeInto(dialog, dialog.GetPanel().GetEmailField(), u"OFFICE@example.COM");
        ClickCaption(dialog, u"Save");
    });
    EXPECT_TRUE(open) << "the dialog stays open";
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Stored(u"companyemail"), before);
    if (!m_env.IsSql()) {
        EXPECT_EQ(DataFileBytes(), fileBefore) << "the data file byte-identical";
    }
}

TEST_P(CompanyProfileTest, StoredTextsAreCutToTheirFields) {
    // The stored name has 120 characters and reads back as 98, the web site has 300 and reads back
    // as 248. The location layer is used because it takes the long texts that the dialog would
    // refuse.
    StoreLocation(juxString(std::u16string(120, u'N')), u"Austin, TX 78701",
                  m_env.IsSql() ? juxString() : juxString(std::u16string(300, u'w')));
    const CompanyProfileRecord record = Profile();
    EXPECT_EQ(GetProfileText(record.companyName), juxString(std::u16string(98, u'N')));
    // The two markers must still hold their value after the long texts were copied in, which shows
    // that the cuts did not spill over them.
    EXPECT_EQ(GetProfileText(record.marker), kCompanyProfileMarker);
    EXPECT_EQ(GetProfileText(record.closingMarker), kCompanyProfileMarker);
    if (!m_env.IsSql()) {
        // The SQL columns cannot hold the cipher text of 300 characters.
        EXPECT_EQ(GetProfileText(record.webSite), juxString(std::u16string(248, u'w')));
    }
}

TEST_P(CompanyProfileTest, TheSecondAddressLineStaysReadable) {
    // Written blank by an earlier store: the location layer joined the cipher texts.
    StoreLocation(u"Jux Fuel Stop", juxString());
    ASSERT_EQ(Stored(u"companyaddress2").size(), 1u);
    // The stored line is three cipher texts with ", " and a space between them, not one cipher
    // text, so it cannot be deciphered as a whole. Reading the profile must still give "Austin, TX
    // 78701".
    EXPECT_EQ(Stored(u"companyaddress2")[0], Stored(u"companycity")[0] + ", " + Stored(u"companystate")[0] +
                                                 " " + Stored(u"companyzipcode")[0])
        << "the old join";
    EXPECT_EQ(GetProfileText(Profile().address2), u"Austin, TX 78701");

    // A blank line given to SaveCompanyProfile is composed from the plain texts.
    CompanyProfileRecord record = Profile();
    // Blanks instead of an empty text, to show that a line of blanks counts as missing too.
    SetProfileText(record.address2, u"   ");
    ASSERT_NE(SaveCompanyProfile(g_theApp().GetDatabase(), &record), 0);
    // This time the column deciphers in one piece: the line was composed from the plain texts
    // first and enciphered afterwards, unlike the join above.
    EXPECT_EQ(DecryptFromBase64(Stored(u"companyaddress2")[0]), u"Austin, TX 78701");
    EXPECT_EQ(GetProfileText(Profile().address2), u"Austin, TX 78701");
    EXPECT_EQ(GetProfileText(record.address2), u"   ") << "the caller's record is not changed";
}

TEST_P(CompanyProfileTest, TwoSavesKeepOneRowAndNothingIsStoredWithoutAKey) {
    CompanyProfileRecord record = Profile();
    SetProfileText(record.companyName, u"First");
    ASSERT_NE(SaveCompanyProfile(g_theApp().GetDatabase(), &record), 0);
    SetProfileText(record.companyName, u"Second");
    ASSERT_NE(SaveCompanyProfile(g_theApp().GetDatabase(), &record), 0);
    EXPECT_EQ(Stored(u"companyname").size(), 1u);
    EXPECT_EQ(GetProfileText(Profile().companyName), u"Second");

    // The key is copied before it is uninstalled so that the same one can be put back, since the
    // stored texts can only be read with it. The check in between is an EXPECT, which does not
    // leave the test, so Install is reached even when it fails.
    const juxFieldKey key = *juxFieldKey::GetInstalled();
    juxFieldKey::Uninstall();
    SetProfileText(record.companyName, u"Third");
    EXPECT_EQ(SaveCompanyProfile(g_theApp().GetDatabase(), &record), 0);
    juxFieldKey::Install(key);
    EXPECT_EQ(GetProfileText(Profile().companyName), u"Second") << "not overwritten by empty texts";
}

TEST_P(CompanyProfileTest, AFailedStoreKeepsTheDialogOpenAndATooLongTelephoneIsRefused) {
    Shared_CompanyProfileDialog dialog;
    const bool open = RunDialog(dialog, [&] {
        TypeInto(dialog, dialog.GetPanel().GetTelephoneField(), std::u16string(49, u'5'));
        ClickCaption(dialog, u"Save");
        ExpectTooLong(dialog, "Telephone");
        TypeInto(dialog, dialog.GetPanel().GetEmailField(), std::u16string(99, u'e'));
        // One character less than the refused 49. That 48 is accepted shows in the next refusal,
        // which names the e-mail address and no longer the telephone.
        TypeInto(dialog, dialog.GetPanel().GetTelephoneField(), std::u16string(48, u'5'));
        ClickCaption(dialog, u"Save");
        ExpectTooLong(dialog, "Email Address");
        TypeInto(dialog, dialog.GetPanel().GetEmailField(), u"office@example.com");
        // The switch is turned on and off in queued steps, so that it covers the third Save alone.
        // Set directly, it would change while the steps were being queued and not when they run.
        P().Then([&] { Counting().failLocationWrites = true; });
        ClickCaption(dialog, u"Save");
        P().Then([&] { Counting().failLocationWrites = false; });
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{"Database error: Error saving the information to the database"});
    EXPECT_EQ(dialog.GetPanel().GetEmailField().GetText(), u"office@example.com") << "as typed";
    // Either no row exists or its name deciphers to nothing; both count as nothing stored. The
    // test for an empty result comes first because it guards the index.
    EXPECT_TRUE(Stored(u"companyname").empty() || DecryptFromBase64(Stored(u"companyname")[0]).IsEmpty())
        << "nothing stored";
    EXPECT_EQ(Texts(Profile()), kDefaults);
}

TEST_P(CompanyProfileTest, ChangeNameAddressStoresTheTextsAndTheLabelsShowThem) {
    StoreLocation(u"Jux Fuel Stop", u"Austin, TX 78701");
    Shared_CompanyProfileDialog dialog;
    RunDialog(dialog, [&] {
        ClickCaption(dialog, u"Change Name/Address");
        P().Then([&] {
            // The inner dialog exists only once the click has run, so it is looked up inside a
            // step. The steps queued below hold references into it and must run before OK closes
            // it.
            auto* names = FindOpenDialog<Shared_CompanyNameAddressDialog>(P());
            ASSERT_NE(names, nullptr);
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(names->GetHandle());
            EXPECT_EQ(info.title, u"Company Name and Address");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 500);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 230);
            EXPECT_EQ(names->GetNameField().GetText(), u"Jux Fuel Stop");
            EXPECT_EQ(names->GetAddress2Field().GetText(), u"Austin, TX 78701");
            // Too long: 98 two-byte characters, a web site of 200; then the texts that fit.
            const struct {
                juxTextField& field;
                std::u16string text;
                const char* caption;
            } refusals[] = {
                {names->GetNameField(), std::u16string(98, u'\u00e9'), "Company Name"},
                {names->GetNameField(), std::u16string(99, u'N'), "Company Name"},
                {names->GetWebSiteField(), std::u16string(200, u'w'), "Web Site"},
            };
            // Each round puts a short text back after the refusal. Without it the name would still
            // be too long in the third round, and the box would complain of the name instead of
            // the web site.
            for (const auto& refusal : refusals) {
                TypeInto(*names, refusal.field, refusal.text);
                ClickCaption(*names, u"OK");
                ExpectTooLong(*names, refusal.caption);
                TypeInto(*names, refusal.field, u"x");
            }
            TypeInto(*names, names->GetNameField(), u"Capitol Gas & Go");
            TypeInto(*names, names->GetAddressField(), u"1100 Congress Ave");
            TypeInto(*names, names->GetAddress2Field(), u"Austin, TX 78701-2428");
            TypeInto(*names, names->GetWebSiteField(), std::u16string(144, u'w'));
            ClickCaption(*names, u"OK");
        });
        // Save is never pressed in the profile dialog. OK in the inner dialog must by itself store
        // the texts and refresh the labels.
        P().Then([&] {
            EXPECT_EQ(FindOpenDialog<Shared_CompanyNameAddressDialog>(P()), nullptr);
            EXPECT_EQ(dialog.GetPanel().GetCompanyNameLabel().GetText(), u"Capitol Gas & Go");
            EXPECT_EQ(dialog.GetPanel().GetAddressLabel().GetText(), u"1100 Congress Ave");
            EXPECT_EQ(dialog.GetPanel().GetAddress2Label().GetText(), u"Austin, TX 78701-2428");
        });
    });
    EXPECT_TRUE(BoxLines().empty());
    // City, state and zip code are still those of StoreLocation, although the second address line
    // now ends in 78701-2428: the typed line is kept as it is and not taken apart. The web site of
    // 144 characters comes back whole.
    EXPECT_EQ(Texts(Profile()), "Capitol Gas & Go|1100 Congress Ave|Austin, TX 78701-2428|Austin|TX|78701|"
                                "(512) 555-0100||Office@Example.com|" +
                                    std::string(144, 'w'));
    EXPECT_EQ(Stored(u"companyname").size(), 1u);
}

// Each test above runs once for each back-end in the list, and the back-end's name becomes part of
// the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, CompanyProfileTest, JUX_EMPLOYEE_BACKENDS, LookupBackendName);

} // namespace
