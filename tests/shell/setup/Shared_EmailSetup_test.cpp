// The e-mail setup dialog driven as a user would: what it shows from the file (or without one), what OK
// writes byte for byte, the password check, the refusal of text too long for its slot, and a failed
// save that keeps the stored account and never shows or logs the password.
#include "shell/setup/Shared_EmailSetup.h"

#include "MailPrinterSetupFixture.h"
#include "core/juxFieldCipher.h"
#include "output/mail/juxEmailSetupFile.h"
#include "support/juxFileFaults.h"
#include "tests/output/mail/EmailSetupFileImage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class EmailSetupTest : public MailPrinterSetupTest {
  protected:
    static constexpr size_t kLongestTyped = 40;
    // What the user types; a field left out keeps what the dialog showed.
    struct Typed {
        std::optional<std::u16string> host = {};
        std::optional<std::u16string> port = {};
        std::optional<std::u16string> userName = {};
        std::optional<std::u16string> password = {};
        std::optional<std::u16string> confirmation = {};
        std::optional<std::u16string> sender = {};
        bool clickSsl = false;
    };
    // Types the fields, clicks the SSL box when asked, presses OK; whether the dialog stayed open.
    bool Enter(Shared_EmailSetup& dialog, const Typed& typed) {
        return RunDialog(dialog, [&] {
            const std::pair<const std::optional<std::u16string>&, juxTextField&> fields[] = {
                {typed.host, dialog.GetHostField()},
                {typed.port, dialog.GetPortField()},
                {typed.userName, dialog.GetUserNameField()},
                {typed.password, dialog.GetPasswordField()},
                {typed.confirmation, dialog.GetConfirmationField()},
                {typed.sender, dialog.GetSenderField()},
            };
            for (const auto& [text, field] : fields) {
                if (!text.has_value()) {
                    continue;
                }
                // Long texts arrive as a paste would: typing hundreds of characters adds nothing.
                if (text->size() > kLongestTyped) {
                    P().Then([&field = field, pasted = *text] { field.SetText(juxString(pasted)); });
                } else {
                    TypeInto(dialog, field, *text);
                }
            }
            if (typed.clickSsl) {
                ClickOn(dialog, dialog.GetSslBox());
            }
            ClickOn(dialog, dialog.GetOkButton());
        });
    }
    bool Enter(const Typed& typed) {
        Shared_EmailSetup dialog;
        return Enter(dialog, typed);
    }

    std::string Stored() const { return juxTestFolder::ReadAll(AppFile("emailsetup.dat")); }
    bool Exists() const { return std::filesystem::exists(AppFile("emailsetup.dat")); }
    EmailSetupRecord StoredRecord() const {
        EmailSetupRecord record;
        const std::string bytes = Stored();
        EXPECT_EQ(bytes.size(), static_cast<size_t>(EmailSetupRecord::kSize));
        std::copy_n(bytes.begin(), std::min(bytes.size(), record.Bytes().size()), record.Bytes().begin());
        return record;
    }
    // The stored password slot deciphered.
    juxString StoredPassword() const {
        return DecryptFromBase64(StoredRecord().GetText(EmailSetupRecord::kPassword).ToUtf8());
    }
    // Host, port, user name, password, confirmation and sender as the dialog shows them.
    static std::vector<juxString> ShownFields(Shared_EmailSetup& dialog) {
        std::vector<juxString> shown;
        for (juxTextField* field :
             {&dialog.GetHostField(), &dialog.GetPortField(), &dialog.GetUserNameField(),
              &dialog.GetPasswordField(), &dialog.GetConfirmationField(), &dialog.GetSenderField()}) {
            shown.push_back(field->GetText());
        }
        return shown;
    }
    // Every byte of the slot after its NUL is zero.
    static void ExpectZeroAfterText(const std::string& bytes, int offset, int size) {
        int i = offset;
        while (i + 1 < offset + size &&
               (bytes[static_cast<size_t>(i)] != 0 || bytes[static_cast<size_t>(i) + 1] != 0)) {
            i += 2;
        }
        for (; i < offset + size; ++i) {
            EXPECT_EQ(bytes[static_cast<size_t>(i)], 0) << "offset " << i;
        }
    }
};

TEST_F(EmailSetupTest, WithoutAFileTheDialogShowsPort25AndOkWritesTheEmptyAccount) {
    Shared_EmailSetup dialog;
    std::vector<juxString> shown;
    int ssl = -1;
    EXPECT_FALSE(RunDialog(dialog, [&] {
        P().Then([&] {
            shown = ShownFields(dialog);
            ssl = dialog.GetSslBox().IsChecked();
        });
        ClickOn(dialog, dialog.GetOkButton());
    }));
    EXPECT_EQ(shown, (std::vector<juxString>{u"", u"25", u"", u"", u"", u""}));
    EXPECT_EQ(ssl, 0);
    EXPECT_EQ(dialog.IsAccepted(), 1);
    EXPECT_TRUE(BoxLines().empty());

    HandMadeFile expected;
    expected.Port(u"25").Flags(u'N', u'N');
    EXPECT_EQ(Stored(), expected.Bytes());
    struct stat status {};
    ASSERT_EQ(::stat(AppFile("emailsetup.dat").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST_F(EmailSetupTest, TheStoredAccountIsShownAndSavedBackAsTheLayoutHasIt) {
    // A file laid out by hand; its mail-client flag and profile are not the dialog's to keep.
    HandMadeFile file;
    file.Sender(u"shop@example.com")
        .Host(u"smtp.example.com")
        .Port(u"587")
        .User(u"shop")
        .Password(EncryptToBase64(u"s3cret"))
        .Profile(u"Outlook")
        .Flags(u'Y', u'Y');
    m_folder.Write("juxGas/emailsetup.dat", file.Bytes());
    Shared_EmailSetup dialog;
    std::vector<juxString> shown;
    EXPECT_FALSE(RunDialog(dialog, [&] {
        P().Then([&] {
            shown = ShownFields(dialog);
            EXPECT_EQ(dialog.GetSslBox().IsChecked(), 1);
        });
        ClickOn(dialog, dialog.GetOkButton());
    }));
    EXPECT_EQ(shown, (std::vector<juxString>{u"smtp.example.com", u"587", u"shop", u"s3cret", u"s3cret",
                                             u"shop@example.com"}));
    HandMadeFile expected;
    expected.Sender(u"shop@example.com")
        .Host(u"smtp.example.com")
        .Port(u"587")
        .User(u"shop")
        .Flags(u'N', u'Y');
    std::string written = Stored();
    ASSERT_EQ(written.size(), 2764u);
    EXPECT_EQ(StoredPassword(), u"s3cret");
    // Apart from the password slot, byte for byte the layout's; the profile slot is all zero.
    std::fill(written.begin() + 1736, written.begin() + 2248, '\0');
    EXPECT_EQ(written, expected.Bytes());
}

TEST_F(EmailSetupTest, OkChecksThePasswordAndKeepsWhatWasTyped) {
    // A refused entry shows its own box only: no save was tried, so none failed.
    const std::vector<std::string> mismatch = {
        "Password mismatch: Confirmed password and password do not match."};
    const std::vector<std::string> notAPort = {"Email Setup: Port No must be a number."};
    struct Case {
        const char* name;
        Typed typed;
        std::vector<std::string> boxes;
        std::u16string password;
    };
    const Case cases[] = {
        {"blanks around the password only",
         {u" mail ", u" 25 ", u" me ", u"  pw  ", u"pw", u" me@example.com "},
         {},
         u"pw"},
        {"an empty password with a confirmation", {u"mail", {}, {}, u"", u"x", {}}, mismatch, u""},
        {"a password without a confirmation", {u"mail", {}, {}, u"x", u"", {}}, mismatch, u""},
        {"letter case counts", {u"mail", {}, {}, u"Pw", u"pw", {}}, mismatch, u""},
        {"letters in the port", {u"mail", u"2x5", {}, u"", u"", {}}, notAPort, u""},
        {"a port with a decimal point", {u"mail", u"25.5", {}, u"", u"", {}}, notAPort, u""},
        {"a negative port", {u"mail", u"-25", {}, u"", u"", {}}, notAPort, u""},
        {"blanks only count as empty", {u"mail", {}, {}, u"   ", u"", {}}, {}, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(AppFile("emailsetup.dat"));
        ClearBoxes();
        Shared_EmailSetup dialog;
        const bool open = Enter(dialog, c.typed);
        EXPECT_EQ(BoxLines(), c.boxes);
        EXPECT_EQ(open, !c.boxes.empty());
        EXPECT_EQ(dialog.IsAccepted(), c.boxes.empty() ? 1 : 0);
        if (!c.boxes.empty()) {
            EXPECT_FALSE(Exists()) << "nothing written";
            continue;
        }
        const EmailSetupRecord record = StoredRecord();
        EXPECT_EQ(StoredPassword(), juxString(c.password));
        EXPECT_EQ(record.GetText(EmailSetupRecord::kSmtpHost), juxString(*c.typed.host)) << "as typed";
        EXPECT_EQ(record.GetText(EmailSetupRecord::kSmtpPort), juxString(c.typed.port.value_or(u"25")));
    }
    const EmailSetupRecord record = StoredRecord();
    EXPECT_EQ(record.GetText(EmailSetupRecord::kPassword), u"") << "an empty password is stored empty";
}

TEST_F(EmailSetupTest, TheSslBoxAndTheBytesAfterEachText) {
    EXPECT_FALSE(Enter({u"smtp.example.com", u"465", u"shop", u"pw", u"pw", u"shop@example.com", true}));
    const std::string bytes = Stored();
    ASSERT_EQ(bytes.size(), 2764u);
    EXPECT_EQ(bytes.substr(2760), std::string("N\0Y\0", 4));
    for (const EmailSetupRecord::Slot slot :
         {EmailSetupRecord::kSenderAddress, EmailSetupRecord::kSmtpHost, EmailSetupRecord::kSmtpPort,
          EmailSetupRecord::kUserName, EmailSetupRecord::kPassword, EmailSetupRecord::kMailClientProfile}) {
        ExpectZeroAfterText(bytes, slot.offset, slot.bytes);
    }
    EXPECT_EQ(bytes.substr(2248, 512), std::string(512, '\0'));
    EXPECT_NE(bytes.substr(1736, 4), std::string("p\0w\0", 4)) << "never in the clear";
}

TEST_F(EmailSetupTest, TextTooLongForItsSlotIsRefusedAndNothingIsWritten) {
    // 176 UTF-8 bytes: 88 two-byte characters fit; one byte more does not.
    const std::u16string fitting(88, u'\u00e9');
    const std::u16string tooLong = fitting + u"x";
    struct Case {
        const char* name;
        Typed typed;
        std::string box;
    };
    const Case cases[] = {
        {"host of 300 characters", {std::u16string(300, u'h')}, "Email Setup: Server/Host is too long."},
        {"port of 100 characters", {{}, std::u16string(100, u'2')}, "Email Setup: Port No is too long."},
        {"user name of 256", {{}, {}, std::u16string(256, u'u')}, "Email Setup: Email Address is too long."},
        {"password of 177 bytes", {{}, {}, {}, tooLong, tooLong}, "Email Setup: Password is too long."},
        {"sender of 256",
         {{}, {}, {}, {}, {}, std::u16string(256, u's')},
         "Email Setup: From Email is too long."},
        {"everything at its limit",
         {std::u16string(255, u'h'), std::u16string(99, u'2'), std::u16string(255, u'u'), fitting, fitting,
          std::u16string(255, u's')},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(AppFile("emailsetup.dat"));
        ClearBoxes();
        const bool open = Enter(c.typed);
        if (!c.box.empty()) {
            EXPECT_TRUE(open);
            EXPECT_EQ(BoxLines(), std::vector<std::string>{c.box});
            EXPECT_FALSE(Exists());
            continue;
        }
        EXPECT_FALSE(open);
        EXPECT_TRUE(BoxLines().empty());
        EXPECT_EQ(StoredPassword(), juxString(fitting));
        EXPECT_EQ(StoredRecord().GetText(EmailSetupRecord::kSenderAddress),
                  juxString(std::u16string(255, u's')));
    }
}

TEST_F(EmailSetupTest, AFailedSaveKeepsTheStoredAccountAndNeverLogsThePassword) {
    ASSERT_FALSE(
        Enter({u"old.example.com", u"25", u"shop", u"old-secret", u"old-secret", u"shop@example.com"}));
    const std::string before = Stored();
    ClearBoxes();
    bool open = false;
    {
        juxFileFaults faults;
        // The new file's write stops halfway through its 2764 bytes.
        faults.CutWrite(1);
        open = Enter({u"new.example.com", {}, {}, u"new-secret", u"new-secret", {}});
        EXPECT_TRUE(faults.Struck());
    }
    EXPECT_TRUE(open) << "the dialog stays open";
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Database Error: Error saving the settings."});
    EXPECT_EQ(Stored(), before) << "the old file byte-identical";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(AppFolder())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(
        std::count_if(names.begin(), names.end(),
                      [](const std::string& name) { return name.find("emailsetup") != std::string::npos; }),
        1)
        << "no new file left beside it";
    const std::string log = juxTestFolder::ReadAll(AppFile("juxApplicationLog.txt"));
    EXPECT_NE(log.find("emailsetup.dat"), std::string::npos) << log;
    for (const char* secret : {"new-secret", "old-secret"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
    EXPECT_EQ(log.find(EncryptToBase64(u"new-secret")), std::string::npos);
}

TEST_F(EmailSetupTest, WithoutTheFieldKeyAPasswordIsNotStoredAtAll) {
    juxFieldKey::Uninstall();
    EXPECT_TRUE(Enter({u"mail", {}, {}, u"pw", u"pw", {}}));
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Database Error: Error saving the settings."});
    EXPECT_FALSE(Exists());
}

TEST_F(EmailSetupTest, CancelWritesNothing) {
    Shared_EmailSetup dialog;
    EXPECT_FALSE(RunDialog(dialog, [&] {
        TypeInto(dialog, dialog.GetHostField(), u"mail");
        ClickOn(dialog, dialog.GetCancelButton());
    }));
    EXPECT_EQ(dialog.IsAccepted(), 0);
    EXPECT_FALSE(Exists());
}

} // namespace
