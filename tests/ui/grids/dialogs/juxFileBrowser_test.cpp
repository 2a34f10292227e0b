// The file browser over a real folder tree, driven headless in a frame: the root list, the walk up and
// down, the order of the entries, folder mode, the marks of multi-selection, the choice of a file by
// double click and by Enter, "New Folder" (its name asked in the one-line input dialog) and "Refresh",
// and the keys that page through the columns.
#include "ui/grids/dialogs/juxFileBrowser.h"

#include "platform/window/VirtualKey.h"
#include "ui/grids/dialogs/juxGetStringDialog.h"
#include "tests/support/juxTestPrinters.h"
#include "tests/ui/grids/dialogs/FileTreeFixture.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/MenuFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;

// The browser sits in an 800 by 400 frame over a folder tree that gtest builds anew for each test.
// Tests that only change folders call the control directly, while those that need the mouse or the
// keyboard queue their input through Run. A check on the effect of that input has to wait in a
// p.Then step queued after it, since queuing a click does not yet play it.
class FileBrowserTest : public ::testing::Test {
  protected:
    // Runs the steps inside the frame's loop, then closes the frame.
    void Run(const std::function<void(platform::HeadlessPlatform& p, platform::WindowId frame)>& steps) {
        // The queued step holds steps and p by reference, which works because f.Run plays the
        // queue before this method returns.
        auto& p = f.Platform();
        p.Then([&] { steps(p, f.Frame()); });
        f.Run();
    }

    // Declared ahead of f because the browser lists the roots as soon as it is built, and the
    // first of them is this tree's root. Members are destroyed in reverse, so the tree also
    // outlives the browser.
    FileTree tree;
    ControlInFrame<juxFileBrowser> f{800, 400};
};

TEST_F(FileBrowserTest, ANewBrowserShowsTheRootsAndARootLeadsBackToThem) {
    // The expected roots come from the file layer at run time, so the test does not depend on
    // which other drives the machine has.
    std::vector<juxFile::FileEntry> roots;
    juxFile::GetDriveList(roots);
    ASSERT_FALSE(roots.empty());
    ASSERT_EQ(roots.front().GetFolder(), tree.Root() + "/") << "the station root is the first drive";
    const std::vector<juxFileBrowser::BrowserItem>& items = f.control.GetItems();
    // The sizes are asserted before the loop, which indexes both lists with the same i.
    ASSERT_EQ(items.size(), roots.size()) << "no parent entry";
    for (size_t i = 0; i < roots.size(); ++i) {
        EXPECT_EQ(items[i].path, Utf8ToWide(roots[i].GetFolder()));
        EXPECT_EQ(items[i].name, Utf8ToWide(roots[i].GetName()));
        EXPECT_EQ(items[i].isFolder, 1);
    }
    // An empty folder string stands for the root list throughout these tests.
    EXPECT_EQ(f.control.GetFolder(), juxString());

    juxFileBrowser& browser = f.control;
    Run([&](platform::HeadlessPlatform& p, platform::WindowId frame) {
        DoubleClickItem(p, frame, browser, 0);
        // frame is copied into each nested step because it is a parameter of a lambda that has
        // already returned when the step plays; a reference to it would dangle.
        p.Then([&, frame] {
            EXPECT_EQ(browser.GetFolder(), Utf8ToWide(tree.Root() + "/"));
            EXPECT_EQ(browser.GetItems().front().name, juxString(juxFileBrowser::kParentEntry));
            ClickAt(p, frame, browser.GetBackButtonRect());
            p.Then([&, frame] {
                EXPECT_EQ(browser.GetFolder(), juxString()) << "the back button at a root";
                DoubleClickItem(p, frame, browser, 0);
                p.Then([&, frame] {
                    // Item 0 has changed its meaning since the last double click: in the root list
                    // it was the tree's root, and inside that root it is the parent entry, which
                    // leads back to the list.
                    DoubleClickItem(p, frame, browser, 0);
                    p.Then(
                        [&] { EXPECT_EQ(browser.GetFolder(), juxString()) << "the parent entry at a root"; });
                });
            });
        });
    });
}

TEST_F(FileBrowserTest, GoingUpCutsTheLastFolderAndFoldersWithoutParentGoToTheRoots) {
    struct Case {
        std::string folder;
        std::string parent;
    };
    // A trailing slash does not count as a folder of its own, so "Alpha/sub/" and "Alpha/sub" both
    // give "Alpha". "/srv" keeps the slash as its parent, while "/" itself, a relative name and a
    // listed root, with or without its slash, lead to the root list.
    const std::vector<Case> cases = {
        {tree.Path("Alpha/sub/"), tree.Path("Alpha")},
        {tree.Path("Alpha/sub"), tree.Path("Alpha")},
        {"/srv", "/"},
        {"/", ""},
        {"relative", ""},
        {tree.Root() + "/", ""},
        {tree.Root(), ""},
    };
    // One browser without a window serves all the cases, as each SetFolder replaces the folder
    // left by the case before.
    juxFileBrowser browser;
    for (const Case& c : cases) {
        browser.SetFolder(Utf8ToWide(c.folder));
        browser.GoToParent();
        EXPECT_EQ(browser.GetFolder(), Utf8ToWide(c.parent)) << c.folder;
    }
    // The last case has left the browser at the root list, so this call starts from there. A new
    // last case would have to end there too.
    browser.GoToParent();
    EXPECT_EQ(browser.GetFolder(), juxString()) << "nothing happens at the root list";
}

TEST_F(FileBrowserTest, FoldersComeBeforeFilesEachByNameIgnoringCaseHiddenOnesAndDottedFoldersIncluded) {
    juxFileBrowser& browser = f.control;
    browser.SetFolder(tree.WideTree());
    EXPECT_EQ(Names(browser), FileTree::Listing());
    const std::vector<juxFileBrowser::BrowserItem>& items = browser.GetItems();
    EXPECT_EQ(items[0].path, juxString(juxFileBrowser::kParentEntry));
    // Items 0 to 3 are the parent entry, Alpha, beta and old.data, so the files start at item 4
    // with .hidden. The tests below address items by these positions, and a new entry in the
    // fixture's tree shifts them.
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].isFolder, i <= 3 ? 1 : 0) << i;
        // The parent entry is left out because its path is the marker itself and not the folder
        // joined with a name.
        if (i > 0) {
            EXPECT_EQ(items[i].path, tree.WideTree() + u"/" + items[i].name);
        }
    }

    // The dot in old.data must not make it pass for a file with an extension: it opens like other
    // folders and lists its content.
    browser.SetFolder(tree.WidePath("old.data"));
    EXPECT_EQ(Names(browser),
              (std::vector<juxString>{juxString(juxFileBrowser::kParentEntry), u"inside.txt"}));

    // Folder mode is set before the folder is read, and the listing then holds the parent entry
    // and the folders without a single file. The choice needs no mark here, since it falls back to
    // the folder shown.
    juxFileBrowser folders;
    folders.SetFolderMode(1);
    EXPECT_TRUE(Chosen(folders).empty()) << "nothing at the root list";
    folders.SetFolder(tree.WideTree());
    EXPECT_EQ(Names(folders), (std::vector<juxString>{juxString(juxFileBrowser::kParentEntry), u"Alpha",
                                                      u"beta", u"old.data"}));
    EXPECT_EQ(Chosen(folders), std::vector<juxString>{tree.WideTree()}) << "the folder shown, nothing marked";
}

TEST_F(FileBrowserTest, MultiSelectionMarksFilesByShiftAndCtrlAndAPlainClickLeavesOne) {
    juxFileBrowser& browser = f.control;
    browser.SetMultiSelect(1);
    browser.SetFolder(tree.WideTree());
    const auto path = [&](const std::string& name) { return tree.WidePath(name); };
    Run([&](platform::HeadlessPlatform& p, platform::WindowId frame) {
        // The plain click on item 2, beta, only starts the range, as a folder takes no mark. Shift
        // on item 6 then covers items 2 to 6, of which 4, 5 and 6 are files and get marked.
        ClickItem(p, frame, browser, 2);
        ClickItem(p, frame, browser, 6, {.shift = true});
        p.Then([&] {
            EXPECT_EQ(Chosen(browser),
                      (std::vector<juxString>{path(".hidden"), path("apple.txt"), path("Banana.TXT")}))
                << "the files from item 2 to item 6, no folder";
            EXPECT_EQ(browser.GetItems()[2].selected, 0);
        });
        ClickItem(p, frame, browser, 7);
        p.Then([&] { EXPECT_EQ(Chosen(browser), std::vector<juxString>{path("c.log")}); });
        // Ctrl adds apple.txt to the c.log marked before. The result comes in display order, item
        // 5 ahead of item 7, and not in the order of the clicks.
        ClickItem(p, frame, browser, 5, {.ctrl = true});
        p.Then([&] {
            EXPECT_EQ(Chosen(browser), (std::vector<juxString>{path("apple.txt"), path("c.log")}));
        });
        // The second Ctrl click on item 5 takes its mark away again. The next two clicks land on
        // Alpha and the parent entry; a range between items 1 and 0 holds no file, so c.log
        // remains the one choice.
        ClickItem(p, frame, browser, 5, {.ctrl = true});
        ClickItem(p, frame, browser, 1, {.ctrl = true});
        ClickItem(p, frame, browser, 0, {.shift = true});
        p.Then([&] {
            EXPECT_EQ(Chosen(browser), std::vector<juxString>{path("c.log")})
                << "folders and the parent entry stay unmarked";
            EXPECT_EQ(browser.GetItems()[0].selected, 0);
        });
    });
}

TEST_F(FileBrowserTest, ASingleChoiceIsTheCurrentFileNeverAFolderOrTheParentEntry) {
    juxFileBrowser& browser = f.control;
    browser.SetFolder(tree.WideTree());
    Run([&](platform::HeadlessPlatform& p, platform::WindowId frame) {
        ClickItem(p, frame, browser, 0);
        p.Then([&] { EXPECT_TRUE(Chosen(browser).empty()) << "the parent entry"; });
        ClickItem(p, frame, browser, 3);
        p.Then([&] { EXPECT_TRUE(Chosen(browser).empty()) << "a folder"; });
        // Without multi-selection the choice is read from the current item, so the file is
        // returned although its selected flag stays 0.
        ClickItem(p, frame, browser, 8);
        p.Then([&] {
            EXPECT_EQ(Chosen(browser), std::vector<juxString>{tree.WidePath("Zeta.txt")});
            EXPECT_EQ(browser.GetItems()[8].selected, 0) << "no marks without multi-selection";
        });
    });
    EXPECT_TRUE(f.handler.events.empty()) << "single clicks choose nothing";
}

TEST_F(FileBrowserTest, ADoubleClickOrEnterOnAFileFiresOneActionWithItsPathAndOnAFolderOpensIt) {
    juxFileBrowser& browser = f.control;
    browser.SetFolder(tree.WideTree());
    Run([&](platform::HeadlessPlatform& p, platform::WindowId frame) {
        // A failed ASSERT inside a step leaves that lambda alone, and the steps queued after it
        // still play. The size check therefore guards just the reads of events[0] that follow it.
        DoubleClickItem(p, frame, browser, 5);
        p.Then([&] {
            ASSERT_EQ(f.handler.events.size(), 1u);
            EXPECT_EQ(f.handler.events[0].GetText(), tree.WidePath("apple.txt"));
            EXPECT_EQ(f.handler.events[0].GetId(), browser.GetId());
            EXPECT_EQ(f.handler.events[0].GetSourceId(), browser.GetId());
            // Unlike the single click in the test above, a double click does set the selected
            // flag, even without multi-selection.
            EXPECT_EQ(browser.GetItems()[5].selected, 1);
        });
        // The click makes item 7 current, and Enter acts on the current item.
        ClickItem(p, frame, browser, 7);
        p.Key(vk::Return);
        p.Then([&] {
            ASSERT_EQ(f.handler.events.size(), 2u);
            EXPECT_EQ(f.handler.events[1].GetText(), tree.WidePath("c.log"));
        });
        ClickItem(p, frame, browser, 3);
        p.Key(vk::Return);
        p.Then([&, frame] {
            EXPECT_EQ(browser.GetFolder(), tree.WidePath("old.data")) << "Enter on a folder opens it";
            // No click comes before this key: after a folder opens, the parent entry is current,
            // so a second Enter goes straight back up.
            p.Key(vk::Return);
            p.Then([&, frame] {
                EXPECT_EQ(browser.GetFolder(), tree.WideTree()) << "Enter on the parent entry goes up";
                DoubleClickItem(p, frame, browser, 1);
                p.Then([&] { EXPECT_EQ(browser.GetFolder(), tree.WidePath("Alpha")); });
            });
        });
    });
    // The two events belong to apple.txt and c.log. The three folder changes, into old.data, back
    // up and into Alpha, added none.
    EXPECT_EQ(f.handler.events.size(), 2u) << "folders fire nothing";
}

TEST_F(FileBrowserTest, NewFolderAsksTheNameAndTakesThreeCharactersOrMoreDotsIncluded) {
    juxFileBrowser& browser = f.control;
    browser.SetFolder(tree.WideTree());
    struct Case {
        const char16_t* name;
        DialogExit exit;
        bool created;
    };
    // "ab" and "abc" sit on either side of the three-character limit. "exports.2024" has to be
    // created whole, with its dot, and "cancelled" is long enough, so that only the Cancel exit
    // can keep it from being created.
    const std::vector<Case> cases = {
        {u"ab", DialogExit::Ok, false},
        {u"abc", DialogExit::Ok, true},
        {u"exports.2024", DialogExit::Ok, true},
        {u"cancelled", DialogExit::Cancel, false},
    };
    Run([&](platform::HeadlessPlatform& p, platform::WindowId frame) {
        for (const Case& c : cases) {
            // The point is worked out while the loop queues its steps, and the right click of each
            // case goes there whatever the earlier cases have added to the list.
            const juxPoint at = ItemMiddle(browser, 4);
            p.Advance(600);
            p.RightClick(frame, at.x, at.y);
            // The test relies on the keys queued inside this step being played before the next
            // outer step, which expects the dialog they open. One Down reaches "New Folder", the
            // first entry of the menu.
            p.Then([&p] {
                ASSERT_NE(NewestPopup(p), 0u) << "the menu is open";
                p.Key(vk::Down);
                p.Key(vk::Return);
            });
            p.Then([&p] {
                juxGetStringDialog* asked = FindOpenDialog<juxGetStringDialog>(p);
                ASSERT_NE(asked, nullptr) << "the name is asked";
                EXPECT_EQ(asked->GetPrompt(), juxString(u"New Folder Name:"));
                EXPECT_EQ(asked->GetTitle(), juxString());
                EXPECT_EQ(asked->GetTextField().GetText(), juxString());
            });
            ScriptGetValueAnswer(p, {juxString(c.name)}, c.exit);
            // Disk and list are checked separately: the browser has to show the new folder without
            // a "Refresh", and exactly once.
            p.Then([&] {
                const std::string name = WideToUtf8(c.name);
                EXPECT_EQ(std::filesystem::is_directory(tree.Path(name)), c.created) << name;
                const std::vector<juxString> names = Names(browser);
                EXPECT_EQ(std::count(names.begin(), names.end(), juxString(c.name)), c.created ? 1 : 0)
                    << name;
            });
        }
        // Ignoring case, "abc" sorts before "Alpha", which puts it right behind the parent entry.
        p.Then(
            [&] { EXPECT_EQ(browser.GetItems()[1].name, juxString(u"abc")) << "listed among the folders"; });
    });

    // The name has more than three characters, so the 0 comes from the missing folder and not from
    // the length rule.
    juxFileBrowser roots;
    EXPECT_EQ(roots.CreateFolderNamed(juxString(u"nowhere")), 0) << "the root list is no folder";
}

TEST_F(FileBrowserTest, RefreshReadsTheFolderAgain) {
    juxFileBrowser& browser = f.control;
    browser.SetFolder(tree.WideTree());
    // The file is written after SetFolder has read the folder, so the listing is out of date until
    // the menu's second entry, reached with two Downs, reads it again.
    tree.Write("added.txt");
    EXPECT_EQ(Names(browser), FileTree::Listing()) << "not yet read";
    Run([&](platform::HeadlessPlatform& p, platform::WindowId frame) {
        const juxPoint at = ItemMiddle(browser, 4);
        p.RightClick(frame, at.x, at.y);
        p.Then([&] {
            ASSERT_NE(NewestPopup(p), 0u) << "the menu is open";
            p.Key(vk::Down);
            p.Key(vk::Down);
            p.Key(vk::Return);
        });
        p.Then([&] {
            const std::vector<juxString> names = Names(browser);
            EXPECT_EQ(std::count(names.begin(), names.end(), juxString(u"added.txt")), 1);
        });
    });
}

TEST(juxFileBrowserKeysTest, KeysMoveTheCurrentItemAndPageByColumns) {
    FileTree tree;
    // The files have to exist before SetFolder reads the folder. They fill more columns than the
    // small frame can show, which paging needs.
    for (int i = 0; i < 30; ++i) {
        tree.Write("file" + std::to_string(100 + i) + ".txt");
    }
    ControlInFrame<juxFileBrowser> small(400, 140);
    juxFileBrowser& browser = small.control;
    browser.SetFolder(tree.WideTree());
    auto& p = small.Platform();
    p.Then([&] {
        const int rows = browser.GetRowsPerColumn();
        ASSERT_GT(rows, 0);
        EXPECT_EQ(browser.GetLastVisible(), 2 * rows - 1) << "two columns of 150 pixels fit";
        EXPECT_EQ(browser.GetPageBackRect().width, 0) << "nothing before";
        EXPECT_GT(browser.GetPageForwardRect().width, 0);
        ClickItem(p, small.Frame(), browser, 0);
        // With 5 rows, for example, items 0 to 9 are visible at first. Ten Downs from item 0 reach
        // item 10, one past the last, and the view moves on by one column to start at item 5.
        for (int i = 0; i < 2 * rows; ++i) {
            p.Key(vk::Down);
        }
        p.Then([&, rows] {
            EXPECT_EQ(browser.GetCurrentIndex(), 2 * rows);
            EXPECT_EQ(browser.GetFirstVisible(), rows) << "Down past the last visible item moves a column on";
            // Up goes back to item 2 * rows - 1, which is still in view, so the view stays. Right
            // then moves it one column further, and the current item is left behind outside it.
            p.Key(vk::Up);
            p.Key(vk::Right);
            p.Then([&, rows] {
                EXPECT_EQ(browser.GetCurrentIndex(), 2 * rows - 1);
                EXPECT_EQ(browser.GetFirstVisible(), 2 * rows)
                    << "Right pages without moving the current item";
                // Stepping one column at a time from 2 * rows, the button leads to rows and the
                // first Left to 0, so the second Left has nowhere to go and must leave the view at
                // 0.
                ClickAt(p, small.Frame(), browser.GetPageBackRect());
                p.Key(vk::Left);
                p.Key(vk::Left);
                p.Then([&] { EXPECT_EQ(browser.GetFirstVisible(), 0) << "never before the first item"; });
            });
        });
    });
    small.Run();
}

} // namespace
