// The program's own folder view, the body of the file dialog: it lists the "drives" (the file layer's
// roots) or the entries of one folder in columns, folders first, then files, each sorted by name
// ignoring case, hidden entries included. The user walks down into folders and back up (the back button
// or the parent entry), picks one file, several files (multi-selection) or, in folder mode, the folder
// shown, and creates a folder from the right-click menu. A double click on a file, or Enter on it, fires
// an ActionEvent (id and source id the browser's, the file's full path as its text); a single click on
// an item fires a SelectionEvent (the same ids, the item's index, the path of the item current before
// and of the clicked one), from which the file dialog fills its name field.
//
// It lives with the standard dialogs because "New Folder" asks for the name with the one-line input
// dialog (juxGetString).
//
// The items' bounds and the scroll state (last visible, rows per column) are those of the last paint;
// presses test them, so nothing is hit before the browser was painted.
#pragma once

#include "core/juxFile.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/juxComponent.h"

#include <cstdint>
#include <vector>

class juxFileBrowser : public juxComponent {
  public:
    // The text and path of the entry that goes up one folder.
    static constexpr const char16_t* kParentEntry = u"[Parent Directory]";
    // The commands of the right-click menu.
    static constexpr int kNewFolderCommand = 1;
    static constexpr int kRefreshCommand = 2;
    // "New Folder" ignores shorter names.
    static constexpr int kShortestFolderName = 3;

    // One listed entry.
    class BrowserItem {
      public:
        virtual ~BrowserItem() = default;
        // The entry's name, or its path when the name is empty; kParentEntry for the parent entry.
        juxString name;
        // The full path; kParentEntry for the parent entry; the root for a drive.
        juxString path;
        // 1 for folders, drives and the parent entry.
        int32_t isFolder = 0;
        // Marked in multi-selection (or folder) picking.
        int32_t selected = 0;
        // Where the last paint drew it.
        juxRect bounds;
    };

    // Class name "juxFileBrowser"; shows the root list.
    juxFileBrowser();
    ~juxFileBrowser() override;

    // Set before the listing that should honour them.
    void SetMultiSelect(int flag) { m_multiSelect = flag; }
    void SetFolderMode(int flag) { m_folderMode = flag; }
    int IsMultiSelect() const { return m_multiSelect; }
    int IsFolderMode() const { return m_folderMode; }

    // Shows the folder (empty: the root list): the items are read again and the scroll state, the
    // current index and the marks start afresh. No repaint.
    void SetFolder(const juxString& folder);
    // Up one folder: a root, or a folder without a parent, goes back to the root list; otherwise the
    // folder is cut before its last "/" that is not its final character ("/srv" gives "/"). Nothing at
    // the root list. Repaints.
    void GoToParent();
    // In folder mode the current folder (nothing at the root list); with multi-selection the marked
    // files in display order; else the file at the current index. Never a folder or the parent entry.
    void GetSelectedFiles(std::vector<juxString>& files) const;
    // The step of "New Folder" once the name is known: a name of at least kShortestFolderName
    // characters is created in the current folder (nothing at the root list), which is then listed again
    // and repainted; a folder that cannot be created is reported in a warning. 1 when it was created.
    int CreateFolderNamed(const juxString& name);
    // "Refresh": the current folder read again and repainted.
    void Refresh();

    void Paint(juxDrawable* surface, juxRect rect) override;
    // Takes the focus; the back button, the page arrows or an item (see the .cpp for the marks).
    void MousePressed(MouseEvent* event) override;
    // One more press with a click count of 2: opens a folder or the parent entry, chooses a file.
    void MouseDoubleClicked(MouseEvent* event) override;
    // The "New Folder" / "Refresh" menu at the mouse.
    void RightMousePressed(MouseEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    // As a double click on the item at the current index.
    void KeyEnter(KeyEvent* event) override;

    const std::vector<BrowserItem>& GetItems() const { return m_items; }
    const juxString& GetFolder() const { return m_folder; }
    int GetCurrentIndex() const { return m_currentIndex; }
    int GetFirstVisible() const { return m_firstVisible; }
    int GetLastVisible() const { return m_lastVisible; }
    int GetRowsPerColumn() const { return m_rowsPerColumn; }
    const juxRect& GetHeaderRect() const { return m_headerRect; }
    const juxRect& GetBackButtonRect() const { return m_backButtonRect; }
    const juxRect& GetBottomBarRect() const { return m_bottomBarRect; }
    const juxRect& GetPageBackRect() const { return m_pageBackRect; }
    const juxRect& GetPageForwardRect() const { return m_pageForwardRect; }

    static juxString GetClassName() { return juxString(u"juxFileBrowser"); }

  private:
    void Populate(const std::vector<juxFile::FileEntry>& entries);
    bool IsParentEntry(const BrowserItem& item) const;
    // Files can be marked; folders too in folder mode; never the parent entry.
    bool CanMark(const BrowserItem& item) const;
    void ClearMarks();
    // A single click on the item: the marks (multi-selection) and the current index.
    void PickItem(int index, const MouseEvent& event);
    // A double click on the item: up, into the folder, or the file chosen.
    void ActivateItem(int index);
    int HitItem(int x, int y) const;
    // Moves the first visible item on by a column, held so that the last column is full.
    void PageForward();
    // "New Folder": the name asked with the one-line input dialog, then CreateFolderNamed.
    void AskNewFolder();
    void PaintItems(juxDrawable& surface, const juxRect& list);
    void PaintItem(juxDrawable& surface, BrowserItem& item, int index, int lineHeight);

    std::vector<BrowserItem> m_items;
    juxString m_folder;
    int32_t m_multiSelect = 0;
    int32_t m_folderMode = 0;
    int32_t m_firstVisible = 0;
    int32_t m_lastVisible = -1;
    int32_t m_rowsPerColumn = 0;
    int32_t m_currentIndex = 0;
    juxRect m_headerRect;
    juxRect m_backButtonRect;
    juxRect m_bottomBarRect;
    juxRect m_pageBackRect;
    juxRect m_pageForwardRect;
};
