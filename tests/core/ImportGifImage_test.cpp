// The picture import with a scripted open-file dialog: GIF files in any case are copied into the images
// folder (which is made when missing) and replace an older picture; other files are refused with the
// box; cancelling, a name that leaves the folder, the target itself and a failing copy import nothing
// and keep the old picture.
#include "core/ImportGifImage.h"

#include "core/MakePictureFileName.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "platform/files/Win32File.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Drives ImportGifImageInto without a screen: a provider stands in for the open-file dialog and
// gives back whatever m_choice holds, while the recorder collects each box as "title: text".
// Pictures go to the "images" folder inside the test folder.
class ImportGifImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(m_folder.File("images"));
        m_gif = juxTestFolder::ReadAll(std::string(JUX_TEST_DATA_DIR) + "/core/pixel.gif");
        // ReadAll gives empty text for a file that is not there, so without this stop the later
        // comparisons could pass on two empty reads.
        ASSERT_FALSE(m_gif.empty());
        Win32File::SetOpenDialogProvider(
            [this](const Win32File::OpenDialogRequest& request, std::string& path) {
                m_requests.push_back(request);
                // No choice means the user cancelled: the provider returns false and leaves path
                // alone.
                if (!m_choice) {
                    return false;
                }
                path = *m_choice;
                return true;
            });
    }
    // The provider is static state and captures this fixture, so it must be gone before the
    // fixture is destroyed.
    void TearDown() override { Win32File::SetOpenDialogProvider({}); }

    juxString Images() const { return Utf8ToWide(m_folder.File("images")); }
    juxString Import(const std::optional<std::string>& choice, const juxString& target) {
        m_choice = choice;
        return ImportGifImageInto(0, Images(), target);
    }
    // Names come in whatever order the directory gives them. The tests here expect a single file;
    // one that expects more must sort first.
    std::vector<std::string> ImageFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.File("images"))) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    juxTestFolder m_folder;
    std::string m_gif;
    std::optional<std::string> m_choice;
    std::vector<Win32File::OpenDialogRequest> m_requests;
    std::vector<juxString> m_boxes;
    // Declared after m_boxes, which its callback fills, so that it is destroyed first and cannot
    // write into a dead vector.
    juxMessageBoxRecorder m_recorder{
        [this](const juxRecordedBox& box) { m_boxes.push_back(box.title + u": " + box.text); }};
};

TEST_F(ImportGifImageTest, GifFilesInAnyCaseAreCopiedUnderTheTargetName) {
    // Without the folder the first round must make it; the two later rounds then copy over an
    // existing emp_17.gif.
    std::filesystem::remove(m_folder.File("images"));
    for (const char* name : {"photo.gif", "PHOTO.GIF", "Photo.Gif"}) {
        const std::string source = m_folder.Write(name, m_gif);
        const juxString result = Import(source, u"emp_17.gif");
        EXPECT_EQ(result, Images() + u"/emp_17.gif") << name;
        EXPECT_EQ(juxTestFolder::ReadAll(m_folder.File("images/emp_17.gif")), m_gif) << name;
        // The whole folder is compared, so a leftover working file or a copy under the source's
        // name fails too.
        EXPECT_EQ(ImageFiles(), std::vector<std::string>{"emp_17.gif"}) << name;
    }
    ASSERT_FALSE(m_requests.empty());
    EXPECT_EQ(m_requests[0].title, "GIF");
    EXPECT_TRUE(m_requests[0].mustExist);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ImportGifImageTest, AnOlderPictureIsReplaced) {
    m_folder.Write("images/emp_17.gif", "old picture");
    const std::string source = m_folder.Write("new.gif", m_gif);
    EXPECT_EQ(Import(source, u"emp_17.gif"), Images() + u"/emp_17.gif");
    EXPECT_EQ(juxTestFolder::ReadAll(m_folder.File("images/emp_17.gif")), m_gif);
    EXPECT_EQ(ImageFiles(), std::vector<std::string>{"emp_17.gif"});
}

TEST_F(ImportGifImageTest, NothingIsImportedAndTheOldPictureStays) {
    m_folder.Write("images/emp_17.gif", "old picture");
    // The .png holds real GIF bytes, so its refusal shows that the name's ending decides here and
    // not the content.
    const std::string png = m_folder.Write("photo.png", m_gif);
    const std::string gif = m_folder.Write("photo.gif", m_gif);
    struct Case {
        const char* what;
        std::optional<std::string> choice;
        juxString target;
    };
    const Case cases[] = {
        {"cancelled", std::nullopt, u"emp_17.gif"},
        {"a .png file", png, u"emp_17.gif"},
        {"the target itself", m_folder.File("images/emp_17.gif"), u"emp_17.gif"},
        {"a name leaving the folder", gif, u"../emp_17.gif"},
        {"a name with a folder", gif, u"sub/emp_17.gif"},
        {"a missing source", m_folder.File("gone.gif"), u"emp_17.gif"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Import(c.choice, c.target).IsEmpty()) << c.what;
        EXPECT_EQ(juxTestFolder::ReadAll(m_folder.File("images/emp_17.gif")), "old picture") << c.what;
        EXPECT_EQ(ImageFiles(), std::vector<std::string>{"emp_17.gif"}) << c.what;
    }
    // Of the six cases just the .png file raises a box; the other five return an empty path
    // without one.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], u"Unsupported image file: Only GIF files are currently supported.");
}

TEST_F(ImportGifImageTest, ASafePictureNameOfAnUnusualSkuIsImportedAndARefusedNameIsLogged) {
    const std::string gif = m_folder.Write("photo.gif", m_gif);
    // The text's own dot meets the one of the extension, giving "item_A..gif". The double dot is
    // accepted, since the name has no separator and is not ".." itself.
    const juxString name = MakePictureFileName(u"item_", u"A.");
    EXPECT_EQ(Import(gif, name), Images() + u"/item_A..gif");
    EXPECT_EQ(juxTestFolder::ReadAll(m_folder.File("images/item_A..gif")), m_gif);

    const juxString log = Utf8ToWide(m_folder.File("log.txt"));
    juxSetApplicationLogPath(log);
    EXPECT_TRUE(Import(gif, u"..").IsEmpty());
    // The log path is global, so it is reset before the test folder goes away.
    juxSetApplicationLogPath(juxString());
    const std::string text = juxTestFolder::ReadAll(log.ToUtf8());
    // One line break means one log line for the refused name.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("ImportGifImage"), std::string::npos) << text;
    EXPECT_EQ(ImageFiles(), std::vector<std::string>{"item_A..gif"});
}

} // namespace
