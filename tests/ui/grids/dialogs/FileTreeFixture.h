// Helpers of the file browser and file dialog tests: a small tree in a private temporary folder that is
// also the station root (the first "drive"), the browser's items by name, and clicks aimed at what the
// browser and the dialog painted last.
//
// The tree, as a folder lists it:
//   0 [Parent Directory]  1 Alpha/  2 beta/  3 old.data/  4 .hidden  5 apple.txt  6 Banana.TXT  7 c.log
//   8 Zeta.txt
// with old.data/inside.txt.
#pragma once

#include "support/juxTestFolder.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "ui/grids/dialogs/juxFileBrowser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class FileTree {
  public:
    FileTree() : m_root("JUXGAS_ROOT", m_folder.Path()) {
        std::filesystem::create_directories(Tree() + "/Alpha");
        std::filesystem::create_directories(Tree() + "/beta");
        std::filesystem::create_directories(Tree() + "/old.data");
        for (const char* file :
             {"Zeta.txt", "apple.txt", "Banana.TXT", "c.log", ".hidden", "old.data/inside.txt"}) {
            m_folder.Write(std::string("tree/") + file, "x");
        }
    }

    // The station root, without its final "/".
    std::string Root() const { return m_folder.Path(); }
    std::string Tree() const { return m_folder.File("tree"); }
    std::string Path(const std::string& name) const { return Tree() + "/" + name; }
    juxString WideTree() const { return Utf8ToWide(Tree()); }
    juxString WidePath(const std::string& name) const { return Utf8ToWide(Path(name)); }
    void Write(const std::string& name) const { m_folder.Write("tree/" + name, "x"); }

    // The tree's names in display order, the parent entry first.
    static std::vector<juxString> Listing() {
        return {juxString(juxFileBrowser::kParentEntry),
                juxString(u"Alpha"),
                juxString(u"beta"),
                juxString(u"old.data"),
                juxString(u".hidden"),
                juxString(u"apple.txt"),
                juxString(u"Banana.TXT"),
                juxString(u"c.log"),
                juxString(u"Zeta.txt")};
    }

  private:
    juxTestFolder m_folder;
    juxScopedEnv m_root;
};

inline std::vector<juxString> Names(const juxFileBrowser& browser) {
    std::vector<juxString> names;
    for (const juxFileBrowser::BrowserItem& item : browser.GetItems()) {
        names.push_back(item.name);
    }
    return names;
}

inline std::vector<juxString> Chosen(const juxFileBrowser& browser) {
    std::vector<juxString> files;
    browser.GetSelectedFiles(files);
    return files;
}

// The middle of item index as the browser's last paint placed it.
inline juxPoint ItemMiddle(const juxFileBrowser& browser, int index) {
    const std::vector<juxFileBrowser::BrowserItem>& items = browser.GetItems();
    EXPECT_LT(static_cast<size_t>(index), items.size());
    EXPECT_GT(items[static_cast<size_t>(index)].bounds.width, 0) << "item " << index << " was not painted";
    return Middle(items[static_cast<size_t>(index)].bounds);
}

// Scripts a click on the item, late enough after the last one not to make a double click.
inline void ClickItem(platform::HeadlessPlatform& p, platform::WindowId window, const juxFileBrowser& browser,
                      int index, platform::Modifiers modifiers = {}) {
    const juxPoint at = ItemMiddle(browser, index);
    p.Advance(600);
    p.Click(window, at.x, at.y, modifiers);
}

inline void DoubleClickItem(platform::HeadlessPlatform& p, platform::WindowId window,
                            const juxFileBrowser& browser, int index) {
    const juxPoint at = ItemMiddle(browser, index);
    p.Advance(600);
    p.DoubleClick(window, at.x, at.y);
}

inline void ClickAt(platform::HeadlessPlatform& p, platform::WindowId window, const juxRect& bounds) {
    const juxPoint at = Middle(bounds);
    p.Advance(600);
    p.Click(window, at.x, at.y);
}
