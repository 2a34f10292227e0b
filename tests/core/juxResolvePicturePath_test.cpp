// The picture path of a stored name: found as named or in another letter case, "\" read as "/", and no
// name reaching outside the images folder.
#include "core/juxResolvePicturePath.h"

#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(juxResolvePicturePathTest, AStoredNameResolvesInsideTheImagesFolderOnly) {
    juxTestFolder folder;
    const std::string images = folder.File("images");
    std::filesystem::create_directories(images + "/Sub");
    folder.Write("images/cat.gif", "GIF89a");
    folder.Write("images/Sub/Dog.gif", "GIF89a");
    // A real file just outside the images folder, so the "../secret.gif" rows are refused because
    // of where they lead and not because nothing is there.
    folder.Write("secret.gif", "GIF89a");
    struct Case {
        const char16_t* stored;
        std::string resolved;
    };
    // A name that is found takes the spelling on disk, while a missing one keeps its own:
    // "sub\missing.gif" gives "/sub/missing.gif" although the folder is "Sub". An empty result
    // means refused. "Sub/.." is refused too, though it only leads back to the images folder
    // itself.
    const Case cases[] = {
        {u"cat.gif", images + "/cat.gif"},
        {u"cat.GIF", images + "/cat.gif"},
        {u"CAT.gif", images + "/cat.gif"},
        {u"Sub\\Dog.gif", images + "/Sub/Dog.gif"},
        {u"sub\\dog.GIF", images + "/Sub/Dog.gif"},
        {u"sub/./dog.gif", images + "/Sub/Dog.gif"},
        {u"missing.gif", images + "/missing.gif"},
        {u"sub\\missing.gif", images + "/sub/missing.gif"},
        {u"", images + "/"},
        {u"../secret.gif", ""},
        {u"..\\secret.gif", ""},
        {u"Sub/../../secret.gif", ""},
        {u"Sub/..", ""},
        {u"/etc/passwd", ""},
        {u"\\etc\\passwd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.stored).ToUtf8());
        EXPECT_EQ(juxResolvePicturePath(Utf8ToWide(images), c.stored).ToUtf8(), c.resolved);
    }
    // A separator already at the end of the folder must not be doubled in the result.
    EXPECT_EQ(juxResolvePicturePath(Utf8ToWide(images + "/"), u"cat.gif").ToUtf8(), images + "/cat.gif")
        << "a folder given with its separator";
}

} // namespace
