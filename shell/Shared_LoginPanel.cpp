// The login card: its layout, its actions and the last login name. The rebuild, the export and the
// colour choice are Shared_LoginPanelTools.cpp.
#include "shell/Shared_LoginPanel.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxDateTime.h"
#include "core/juxFile.h"
#include "platform/files/Win32File.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Two bytes for each UTF-16 unit, so LoadLastUser reads at most kLastUserMaxChars units.
constexpr int kDefaultUserMaxBytes = Shared_LoginPanel::kLastUserMaxChars * 2;

// A commandId of 0 leaves the button's command id as it is; OnAction then has to recognise the
// button by its source id, as it does for the export and colour buttons.
void SetUpButton(juxButton& button, const char16_t* caption, int commandId, const char16_t* picture,
                 juxActionHandler* handler) {
    button.SetText(juxString(caption));
    if (commandId != 0) {
        button.SetCommandId(commandId);
    }
    button.SetImage(g_theApp().GetImagesFolder() + GetPathSeparator() + picture, 0);
    button.SetActionHandler(handler);
}

// Runs when the card is built and again at each login command, so a card left open past midnight
// logs in with the current day and not the day it was built.
void SetToday() {
    juxString today;
    GetTodayDate(today);
    g_theApp().SetLoginDate(today);
}

} // namespace

Shared_LoginPanel::Shared_LoginPanel() = default;

Shared_LoginPanel::~Shared_LoginPanel() = default;

juxString Shared_LoginPanel::ApplicationFile(const char16_t* name) const {
    return g_theApp().GetApplicationFolder() + GetPathSeparator() + name;
}

// Lays the card out on a grid of 8 columns and 18 rows, counted from 0. The Add calls give column,
// row, column span and row span, so a row or column inserted here shifts every position below it.
void Shared_LoginPanel::Build(juxString programTitle, juxString programVersion) {
    m_version = programVersion;
    SetToday();
    SetUpButton(m_login, u"Login", kLoginCommand, u"login.gif", this);
    SetUpButton(m_exit, u"Exit", kExitCommand, u"exit.gif", this);
    SetUpButton(m_rebuild, u"Rebuild Database", kRebuildCommand, u"rebuild_database.gif", this);
    SetUpButton(m_export, u"Export Database", 0, u"export_database.gif", this);
    SetUpButton(m_colors, u"Change Colors", 0, u"color.gif", this);

    // Columns 0 to 4, 6 and 7 share the free width; column 5 is fixed at 200 and holds the input
    // fields and the buttons.
    for (int i = 0; i < 5; ++i) {
        AddColumn(Fill);
    }
    AddColumn(200);
    AddColumn(Fill);
    AddColumn(Fill);
    for (const int height : {30, 50, 120, 30}) {
        AddRow(height);
    }
    for (int i = 0; i < 9; ++i) {
        AddRow(27);
    }
    // Rows 13 to 17: the filling row 13 takes the spare height and so pushes the status line (14)
    // and the export and colour buttons (15 and 16) to the bottom.
    for (const int height : {static_cast<int>(Fill), 30, 27, 27, 20}) {
        AddRow(height);
    }

    juxString font;
    juxApplication::GetDefaultFontName(font);
    m_logo.SetImage(g_theApp().GetImagesFolder() + GetPathSeparator() + u"QuillmarLogo.gif", 0);
    m_logo.SetBorder(1);
    m_logo.SetBackgroundColor(juxColor(255, 255, 255));
    m_logo.SetForegroundColor(juxColor(67, 90, 107));
    Add(&m_logo, 0, 0, 8, 2, -1);

    juxString title;
    const juxString titleFile = ApplicationFile(ProgramTitleFileName);
    // With the error code a failed check counts as no file instead of throwing. A missing or empty
    // title file leaves title empty, and programTitle is shown.
    if (std::error_code error; std::filesystem::exists(titleFile.ToUtf8(), error)) {
        juxFile::ReadFirstLine(titleFile, title, kTitleMaxChars);
    }
    // The reader may give several lines: the title is the first.
    if (const int end = title.Find(u"\n", 0, 1); end >= 0) {
        title = title.Left(end);
    }
    m_title.SetText(title.IsEmpty() ? programTitle : title);
    m_title.SetFont(font, 24, 1, 0);
    m_title.SetBackgroundColor(juxColor(255, 252, 235));
    m_title.SetForegroundColor(juxColor(0, 0, 107));
    m_title.SetBorder(1);
    Add(&m_title, 0, 2, 8, 1, -1);

    m_band.SetBackgroundColor(juxColor(67, 90, 107));
    m_band.SetForegroundColor(juxColor(255, 255, 0));
    m_band.SetBorder(1);
    Add(&m_band, 0, 3, 8, 1, -1);

    m_userNameCaption.SetText(juxString(u"User Name:"));
    m_userNameCaption.SetFont(font, 10, 0, 0);
    m_passwordCaption.SetText(juxString(u"Password:"));
    m_passwordCaption.SetFont(font, 10, 0, 0);
    Add(&m_userNameCaption, 5, 4, 2, 1, -1);
    Add(&m_userName, 5, 5, 1, 1, -1);
    Add(&m_passwordCaption, 5, 6, 2, 1, -1);
    Add(&m_password, 5, 7, 1, 1, -1);

    m_versionLine.SetText(u"Version " + m_version);
    m_versionLine.SetAlignment(2);
    m_versionLine.SetFont(font, 10, 1, 0);
    Add(&m_versionLine, 0, 9, 4, 1, -1);

    Add(&m_login, 5, 10, 1, 1, -1);
    Add(&m_exit, 5, 11, 1, 1, -1);
    Add(&m_rebuild, 5, 12, 1, 1, -1);

    m_status.SetForegroundColor(juxColor(255, 0, 0));
    m_status.SetFont(font, 14, 1, 0);
    Add(&m_status, 2, 14, 6, 1, -1);

    Add(&m_export, 5, 15, 1, 1, -1);
    Add(&m_colors, 5, 16, 1, 1, -1);

    juxString lastUser;
    LoadLastUser(lastUser);
    m_userName.SetText(lastUser);
    m_password.SetPasswordMode();
    m_password.SetText(juxString());
    // Enter in the password field logs in, as the Login button does.
    m_password.SetActionHandler(this);
}

// Turns the actions of the card's controls into work done here or into an event for the card's own
// handler. The password field is tested first, by its id, because its action stands for the Login
// button and must not be judged by its command.
void Shared_LoginPanel::OnAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_password.GetId()) {
        m_login.FireAction();
        return;
    }
    const int64_t command = event->GetId();
    if (command == kLoginCommand || command == kExitCommand) {
        if (command == kLoginCommand) {
            SetToday();
        }
        // Login and exit are not carried out here: a new event with the card as its source passes
        // the command on, so the receiver needs to know nothing of the buttons inside.
        ActionEvent passed;
        passed.SetId(command);
        passed.SetSourceId(GetId());
        FireActionEvent(&passed);
        return;
    }
    if (command == kRebuildCommand) {
        RebuildDatabaseTables();
        return;
    }
    if (event->GetSourceId() == m_export.GetId()) {
        ExportDatabase();
    } else if (event->GetSourceId() == m_colors.GetId()) {
        ChangeColors();
    }
}

// Gives the name kept by SaveLastUser, or ADMIN when the file is missing, cannot be read, is empty
// or starts with a zero unit.
void Shared_LoginPanel::LoadLastUser(juxString& userName) {
    userName = juxString();
    const std::string path = ApplicationFile(DefaultUserFileName).ToUtf8();
    std::error_code error;
    Win32File file;
    if (std::filesystem::is_regular_file(path, error) && file.OpenReadOnly(path)) {
        std::array<uint8_t, kDefaultUserMaxBytes> bytes{};
        const int64_t size = file.GetSize();
        const uint32_t count =
            static_cast<uint32_t>(size < kDefaultUserMaxBytes ? size : kDefaultUserMaxBytes);
        if (count > 0 && file.Read(bytes.data(), count)) {
            std::u16string text;
            // Little-endian units up to the first zero unit; an odd last byte is no unit.
            for (uint32_t i = 0; i + 1 < count; i += 2) {
                // The low byte comes first: bytes 0x41 0x00 give 0x0041, the letter A, whatever
                // the byte order of the machine.
                const char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
                if (unit == 0) {
                    break;
                }
                text.push_back(unit);
            }
            userName = juxString(text);
        }
        file.Close();
    }
    if (userName.IsEmpty()) {
        userName = u"ADMIN";
    }
}

// An empty name returns at once, so the stored name and the typed password both stay as they are.
void Shared_LoginPanel::SaveLastUser(const juxString& userName) {
    if (userName.IsEmpty()) {
        return;
    }
    const std::u16string_view units = userName.View();
    std::vector<uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    // Writes the byte order LoadLastUser expects, with no closing zero unit; the reader stops at
    // the end of the bytes as well.
    for (const char16_t unit : units) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    juxFile::WriteBytes(ApplicationFile(DefaultUserFileName), bytes.data(),
                        static_cast<uint32_t>(bytes.size()));
    // Clears the field once the name is handed to the file, so the password does not stay on the
    // card for the next person.
    m_password.SetText(juxString());
}
