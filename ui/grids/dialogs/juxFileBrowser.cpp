// The file browser's listing, the walk between folders, the marks and the choice of files, the keys,
// and the right-click menu with "New Folder" and "Refresh".
#include "ui/grids/dialogs/juxFileBrowser.h"

#include "core/Event.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxPopupMenu.h"
#include "ui/window/juxWindow.h"

#include <algorithm>

namespace {

juxString WithFinalSlash(const juxString& folder) {
    return folder.EndsWith(u"/", 1) ? folder : folder + u"/";
}

// The folder is one of the file layer's roots (which end in "/"), with or without its final "/".
bool IsRoot(const juxString& folder) {
    std::vector<juxFile::FileEntry> roots;
    juxFile::GetDriveList(roots);
    const juxString wanted = WithFinalSlash(folder);
    return std::any_of(roots.begin(), roots.end(), [&](const juxFile::FileEntry& root) {
        return WithFinalSlash(Utf8ToWide(root.GetFolder())) == wanted;
    });
}

juxFileBrowser::BrowserItem MakeItem(const juxFile::FileEntry& entry) {
    juxFileBrowser::BrowserItem item;
    item.path = Utf8ToWide(entry.GetFolder());
    item.name = entry.GetName().empty() ? item.path : Utf8ToWide(entry.GetName());
    item.isFolder = entry.IsFolder() != 0 ? 1 : 0;
    return item;
}

void SortByName(std::vector<juxFileBrowser::BrowserItem>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const juxFileBrowser::BrowserItem& a, const juxFileBrowser::BrowserItem& b) {
                         return a.name.CompareNoCase(b.name) < 0;
                     });
}

} // namespace

juxFileBrowser::juxFileBrowser() {
    m_className = GetClassName();
    SetFolder(juxString());
}

juxFileBrowser::~juxFileBrowser() = default;

void juxFileBrowser::SetFolder(const juxString& folder) {
    m_folder = folder;
    std::vector<juxFile::FileEntry> entries;
    if (m_folder.IsEmpty()) {
        juxFile::GetDriveList(entries);
    } else {
        juxFile::ListFolder(m_folder, entries, juxString(u"*.*"));
    }
    Populate(entries);
}

void juxFileBrowser::Populate(const std::vector<juxFile::FileEntry>& entries) {
    m_items.clear();
    if (!m_folder.IsEmpty()) {
        BrowserItem parent;
        parent.name = juxString(kParentEntry);
        parent.path = juxString(kParentEntry);
        parent.isFolder = 1;
        m_items.push_back(parent);
    }
    std::vector<BrowserItem> folders;
    std::vector<BrowserItem> files;
    for (const juxFile::FileEntry& entry : entries) {
        (entry.IsFolder() != 0 ? folders : files).push_back(MakeItem(entry));
    }
    // The roots keep the file layer's order; a folder's entries come in no useful order on Linux.
    if (!m_folder.IsEmpty()) {
        SortByName(folders);
        SortByName(files);
    }
    m_items.insert(m_items.end(), folders.begin(), folders.end());
    if (m_folderMode == 0) {
        m_items.insert(m_items.end(), files.begin(), files.end());
    }
    m_firstVisible = 0;
    m_currentIndex = 0;
    m_lastVisible = -1;
    m_rowsPerColumn = 0;
}

void juxFileBrowser::GoToParent() {
    if (m_folder.IsEmpty()) {
        return;
    }
    juxString folder = m_folder;
    folder.Trim();
    juxString parent;
    if (!IsRoot(folder)) {
        for (int i = folder.GetLength() - 2; i >= 0; --i) {
            if (folder.GetAt(i) == u'/') {
                parent = i == 0 ? juxString(u"/") : folder.Left(i);
                break;
            }
        }
    }
    SetFolder(parent);
    Repaint();
}

void juxFileBrowser::GetSelectedFiles(std::vector<juxString>& files) const {
    files.clear();
    if (m_folderMode != 0) {
        if (!m_folder.IsEmpty()) {
            files.push_back(m_folder);
        }
        return;
    }
    if (m_multiSelect != 0) {
        for (const BrowserItem& item : m_items) {
            if (item.selected != 0 && item.isFolder == 0 && !IsParentEntry(item)) {
                files.push_back(item.path);
            }
        }
        return;
    }
    if (m_currentIndex >= 0 && m_currentIndex < static_cast<int>(m_items.size())) {
        const BrowserItem& item = m_items[static_cast<size_t>(m_currentIndex)];
        if (item.isFolder == 0 && !IsParentEntry(item)) {
            files.push_back(item.path);
        }
    }
}

bool juxFileBrowser::IsParentEntry(const BrowserItem& item) const {
    return item.path == juxString(kParentEntry);
}

bool juxFileBrowser::CanMark(const BrowserItem& item) const {
    return !IsParentEntry(item) && (item.isFolder == 0 || m_folderMode != 0);
}

void juxFileBrowser::ClearMarks() {
    for (BrowserItem& item : m_items) {
        item.selected = 0;
    }
}

int juxFileBrowser::HitItem(int x, int y) const {
    const int count = static_cast<int>(m_items.size());
    for (int i = std::max(m_firstVisible, 0); i <= m_lastVisible && i < count; ++i) {
        if (m_items[static_cast<size_t>(i)].bounds.Contains(x, y)) {
            return i;
        }
    }
    return -1;
}

void juxFileBrowser::MousePressed(MouseEvent* event) {
    RequestFocus();
    if (event == nullptr) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    if (m_backButtonRect.Contains(x, y)) {
        GoToParent();
        return;
    }
    if (m_pageBackRect.Contains(x, y)) {
        KeyLeft(nullptr);
        return;
    }
    if (m_pageForwardRect.Contains(x, y)) {
        KeyRight(nullptr);
        return;
    }
    const int index = HitItem(x, y);
    if (index < 0) {
        return;
    }
    if (event->GetClickCount() < 2) {
        const int previous = m_currentIndex;
        PickItem(index, *event);
        Repaint();
        SelectionEvent selection;
        selection.SetId(GetId());
        selection.SetSourceId(GetId());
        selection.SetIndex(index);
        if (previous >= 0 && previous < static_cast<int>(m_items.size())) {
            selection.SetPreviousText(m_items[static_cast<size_t>(previous)].path);
        }
        selection.SetNewText(m_items[static_cast<size_t>(index)].path);
        FireSelectionEvent(&selection);
    } else {
        ActivateItem(index);
    }
}

void juxFileBrowser::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

// With multi-selection: Ctrl toggles the item's mark, Shift marks the range from the current index to
// the item (existing marks stay), a plain click leaves only the item marked. Without it no mark changes.
void juxFileBrowser::PickItem(int index, const MouseEvent& event) {
    BrowserItem& item = m_items[static_cast<size_t>(index)];
    if (m_multiSelect != 0) {
        if (event.IsCtrlDown() != 0) {
            if (CanMark(item)) {
                item.selected = item.selected != 0 ? 0 : 1;
            }
        } else if (event.IsShiftDown() != 0) {
            const int last = static_cast<int>(m_items.size()) - 1;
            const int from = std::clamp(std::min(m_currentIndex, index), 0, last);
            const int to = std::clamp(std::max(m_currentIndex, index), 0, last);
            for (int i = from; i <= to; ++i) {
                BrowserItem& marked = m_items[static_cast<size_t>(i)];
                if (CanMark(marked)) {
                    marked.selected = 1;
                }
            }
        } else {
            ClearMarks();
            if (CanMark(item)) {
                item.selected = 1;
            }
        }
    }
    m_currentIndex = index;
}

void juxFileBrowser::ActivateItem(int index) {
    BrowserItem& item = m_items[static_cast<size_t>(index)];
    if (IsParentEntry(item)) {
        GoToParent();
        return;
    }
    if (item.isFolder != 0) {
        // Listing the folder replaces the items, the one picked among them.
        const juxString folder = item.path;
        SetFolder(folder);
        Repaint();
        return;
    }
    ClearMarks();
    item.selected = 1;
    m_currentIndex = index;
    ActionEvent event;
    event.SetId(GetId());
    event.SetSourceId(GetId());
    event.SetText(item.path);
    FireActionEvent(&event);
}

void juxFileBrowser::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    juxPopupMenu menu;
    menu.AddItem(juxString(u"New Folder"), kNewFolderCommand, 1);
    menu.AddSeparator();
    menu.AddItem(juxString(u"Refresh"), kRefreshCommand, 1);
    juxPoint at(event->GetX(), event->GetY());
    ClientToScreen(at);
    const int32_t chosen = menu.Show(at.x, at.y, GetWindow());
    if (chosen == kNewFolderCommand) {
        AskNewFolder();
    } else if (chosen == kRefreshCommand) {
        Refresh();
    }
}

void juxFileBrowser::AskNewFolder() {
    juxString name;
    int passwordFlag = 0;
    if (juxGetString(this, juxString(u"New Folder Name:"), name, passwordFlag, juxString()) == 1) {
        CreateFolderNamed(name);
    }
}

int juxFileBrowser::CreateFolderNamed(const juxString& name) {
    if (m_folder.IsEmpty() || name.GetLength() < kShortestFolderName) {
        return 0;
    }
    // The final "/" makes the file layer create the last component even when it holds a "."
    // ("exports.2024"), which it would otherwise take for a file name.
    const juxString folder = WithFinalSlash(m_folder) + name;
    if (!juxFile::CreateFolder(WithFinalSlash(folder))) {
        ShowWarning(juxString().Format(u"The folder \"%s\" could not be created.", folder),
                    juxString(u"New Folder"));
        return 0;
    }
    Refresh();
    return 1;
}

void juxFileBrowser::Refresh() {
    const juxString folder = m_folder;
    SetFolder(folder);
    Repaint();
}

void juxFileBrowser::KeyUp(KeyEvent*) {
    if (m_currentIndex > 0) {
        --m_currentIndex;
        if (m_currentIndex < m_firstVisible) {
            m_firstVisible = std::max(m_firstVisible - m_rowsPerColumn, 0);
        }
    }
    Repaint();
}

void juxFileBrowser::KeyDown(KeyEvent*) {
    if (m_currentIndex < static_cast<int>(m_items.size()) - 1) {
        ++m_currentIndex;
        if (m_currentIndex > m_lastVisible) {
            PageForward();
        }
    }
    Repaint();
}

void juxFileBrowser::KeyLeft(KeyEvent*) {
    if (m_firstVisible > 0) {
        m_firstVisible = std::max(m_firstVisible - m_rowsPerColumn, 0);
    }
    Repaint();
}

void juxFileBrowser::KeyRight(KeyEvent*) {
    if (m_lastVisible < static_cast<int>(m_items.size()) - 1) {
        PageForward();
    }
    Repaint();
}

void juxFileBrowser::PageForward() {
    const int count = static_cast<int>(m_items.size());
    m_firstVisible += m_rowsPerColumn;
    if (m_firstVisible >= count) {
        m_firstVisible = count - m_rowsPerColumn + 1;
    }
    m_firstVisible = std::max(m_firstVisible, 0);
}

void juxFileBrowser::KeyEnter(KeyEvent*) {
    if (m_currentIndex >= 0 && m_currentIndex < static_cast<int>(m_items.size())) {
        ActivateItem(m_currentIndex);
    }
}
