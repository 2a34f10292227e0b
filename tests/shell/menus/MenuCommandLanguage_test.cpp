// The language file commands over a real dictionary table: the export into the station root's
// "juxLanguageFiles" folder (made when missing), and the import through the open-file dialog with its
// request, its extension check and its right.
#include "shell/menus/CommonMenusManager.h"

#include "tests/shell/menus/LanguageCommandFixture.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

// No user is logged in and the folder is first checked to be absent, so both the folder and the
// file must come from the command.
TEST_F(LanguageCommandTest, TheExportMakesTheLanguageFilesFolderAndWritesTheFileThere) {
    const std::string folder = m_folder.File("juxLanguageFiles");
    ASSERT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(Run(3302, {}), 1) << "taken without a right";
    const std::string file = folder + "/languagefile.jlg";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 2600u) << "one record of the one label";
}

// The exported file is the import's input. Each case first overwrites the German text, so German()
// tells whether the file was read. The fixture's provider answers the open-file dialog inside the
// command, which is why Run is given no questions.
TEST_F(LanguageCommandTest, TheImportAsksForAJlgFileFromTheExchangeFolderAndReadsItBack) {
    LogIn(Only(&UserRights::OtherSetups));
    ASSERT_EQ(Run(3302, {}), 1);
    const std::string exported = m_folder.File("juxLanguageFiles/languagefile.jlg");
    const std::string capitals = m_folder.File("LANG.JLG");
    std::filesystem::copy_file(exported, capitals);
    Boxes().clear();

    struct Case {
        const char* name;
        std::optional<std::string> chosen;
        bool imported;
        bool refused;
    };
    // As long as the exported file, 2600 bytes, so its size does not set it apart and the
    // extension is what the refusal is about.
    const std::string text = m_folder.Write("lang.txt", std::string(2600, '\0'));
    const std::vector<Case> cases = {
        {"cancelled", std::nullopt, false, false},
        {"extension in capitals", capitals, true, false},
        {"another extension", text, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the table would already hold "Speichern", and an import that did nothing
        // would look like a success.
        SetGerman(u"changed");
        chosen = c.chosen;
        requests.clear();
        // The result is 1 in all three cases, so cancelling and refusing are told apart by the
        // table and the boxes.
        EXPECT_EQ(Run(3303, {}), 1);
        ASSERT_EQ(requests.size(), 1u);
        const Win32File::OpenDialogRequest& request = requests[0];
        EXPECT_TRUE(request.mustExist);
        EXPECT_EQ(request.title, "Name of the file to import:");
        EXPECT_EQ(request.initialName, "langfile.jlg");
        EXPECT_EQ(request.defaultExtension, "jlg");
        EXPECT_EQ(request.initialFolder, m_folder.Path() + "/temp/");
        // Run stores the handle of the frame it has just closed, so this compares with the frame
        // of the same run.
        EXPECT_EQ(request.ownerWindow, m_frameHandle) << "owned by the parent's window";
        EXPECT_TRUE(std::filesystem::is_directory(request.initialFolder));
        EXPECT_EQ(German(), c.imported ? "Speichern" : "changed");
        if (c.refused) {
            ExpectTheExtensionRefusal();
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
        // The refusal check wants exactly one box, so none may carry over between cases.
        Boxes().clear();
    }
}

TEST_F(LanguageCommandTest, AMissingExchangeFolderIsMadeForTheUserAlone) {
    LogIn(Only(&UserRights::OtherSetups));
    const std::string root = m_folder.File("fresh");
    std::filesystem::create_directories(root);
    // Overrides the fixture's root until the test body ends, which is before TearDown resets the
    // fixture's own setting.
    juxScopedEnv freshRoot("JUXGAS_ROOT", root);
    // No file is chosen, so the dialog counts as cancelled; the folder must be there all the same.
    EXPECT_EQ(Run(3303, {}), 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].initialFolder, root + "/temp/");
    struct stat status {};
    ASSERT_EQ(::stat((root + "/temp").c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // The mask keeps the permission bits: 0700 is full access for the owner and none for group or
    // others.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// The user holds the other listed rights, so the refusal can only hang on OtherSetups.
TEST_F(LanguageCommandTest, WithoutOtherSetupsTheImportIsRefusedBeforeTheDialog) {
    LogIn(AllBut(&UserRights::OtherSetups));
    // With a file chosen, a dialog that did open would be accepted; the empty requests show that
    // it was not reached.
    chosen = m_folder.File("juxLanguageFiles/languagefile.jlg");
    EXPECT_EQ(Run(3303, {}), 1);
    EXPECT_TRUE(requests.empty());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, juxString(u"You are not allowed access to this function"));
    EXPECT_EQ(Boxes()[0].title, juxString(u"Permission denied"));
}

} // namespace
