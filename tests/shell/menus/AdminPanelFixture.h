// The administration panel's fixture: the menu fixture (recording entries under every name, a user
// logged in with chosen rights, the dictionary table and the open-file dialog of the language commands)
// with one panel, laid over the whole of a running frame for each press. Press clicks a tile as the
// user does, chooses the entries of its popup by their texts (a submenu's entry is hovered, then its
// item clicked), answers the questions that follow in order, and closes the frame.
#pragma once

#include "shell/menus/App_AdminPanel.h"
#include "tests/shell/menus/LanguageCommandFixture.h"
#include "tests/ui/window/MenuFixture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The entries as the menu tracker lays them out.
inline std::vector<juxMenuEntry> AsMenuEntries(const std::vector<App_AdminMenuEntry>& entries) {
    std::vector<juxMenuEntry> shown;
    for (const App_AdminMenuEntry& entry : entries) {
        juxMenuEntry item;
        item.kind = entry.submenu != nullptr ? juxMenuEntry::Kind::Submenu
                    : entry.text == nullptr  ? juxMenuEntry::Kind::Separator
                                             : juxMenuEntry::Kind::Item;
        shown.push_back(item);
    }
    return shown;
}

class AdminPanelTest : public LanguageCommandTest {
  protected:
    void SetUp() override {
        LanguageCommandTest::SetUp();
        if (!HasFatalFailure()) {
            panel = std::make_unique<App_AdminPanel>();
        }
    }
    void TearDown() override {
        panel.reset();
        LanguageCommandTest::TearDown();
    }

    // The showing tile with that caption; null when there is none.
    juxButton* Tile(const char16_t* caption) {
        for (juxComponent* child : panel->GetChildren()) {
            auto* tile = dynamic_cast<juxButton*>(child);
            if (tile != nullptr && tile->GetText() == juxString(caption)) {
                return tile;
            }
        }
        return nullptr;
    }

    // The panel over the whole of the frame, once the frame builds.
    void LayPanelOver(TestFrame& frame) {
        frame.onBuild = [this, &frame] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(juxTablePanel::Fill);
            pane->AddRow(juxTablePanel::Fill);
            pane->Add(panel.get(), 0, 0, 1, 1, -1);
        };
    }

    // Presses the tile, chooses the path's entries in its popup (none: the tile has no popup), answers
    // the questions as MenuCommandTest::Run does, then runs inside (still in the loop) and closes the
    // frame. After the last reply no dialog may be open.
    void Press(const char16_t* caption, const std::vector<const char16_t*>& path = {},
               const std::vector<Ask>& asks = {}, const std::vector<Reply>& replies = {},
               const std::function<void()>& inside = {}) {
        TestFrame frame;
        LayPanelOver(frame);
        P().Then([this, &frame, caption] {
            juxButton* tile = Tile(caption);
            ASSERT_NE(tile, nullptr) << juxString(caption).ToUtf8();
            ClickControl(P(), frame, *tile);
        });
        ChooseEntries(caption, path);
        for (size_t i = 0; i < asks.size(); ++i) {
            const Reply reply = i < replies.size() ? replies[i] : Reply::Accept;
            P().Then([this, ask = asks[i], reply] { Answer(ask, reply); });
            if (reply == Reply::Cancel && asks[i] != Ask::StockCategory) {
                break;
            }
        }
        if (inside) {
            P().Then(inside);
        }
        P().Then([this] {
            EXPECT_EQ(FindOpenDialog<juxDialog>(P()), nullptr) << "a dialog is still open";
            EXPECT_EQ(NewestPopup(P()), 0u) << "a popup is still open";
        });
        P().RequestClose(frame.GetHandle());
        EXPECT_EQ(frame.Run(), 1);
        m_frameHandle = frame.GetHandle();
    }

    // Steps that choose the path's entries in the tile's open popup: a submenu's entry is hovered, then
    // its item clicked.
    void ChooseEntries(const char16_t* caption, const std::vector<const char16_t*>& path) {
        const std::vector<App_AdminMenuEntry>* level = nullptr;
        for (size_t i = 0; i < path.size(); ++i) {
            if (i == 0) {
                level = &App_AdminPanel::PopupEntries(PopupOf(caption));
            }
            const App_AdminMenuEntry* entry = Find(*level, path[i]);
            ASSERT_NE(entry, nullptr) << juxString(path[i]).ToUtf8();
            const int index = static_cast<int>(entry - level->data());
            P().Then([this, shown = AsMenuEntries(*level), index, opens = entry->submenu != nullptr] {
                const platform::WindowId popup = NewestPopup(P());
                ASSERT_NE(popup, 0u) << "a popup is open";
                const platform::Point at = EntryMiddle(P(), popup, shown, index);
                if (opens) {
                    P().MouseMove(popup, at.x, at.y);
                } else {
                    P().Click(popup, at.x, at.y);
                }
            });
            level = entry->submenu;
        }
    }

    // After a press: refused, the dispatcher's one refusal box and nothing reached (null); otherwise no
    // box and that one screen reached over the panel, whose arguments are answered. Both are cleared.
    std::optional<juxScreenArguments> ExpectScreenOverThePanel(bool refused, const char16_t* name) {
        std::optional<juxScreenArguments> arguments;
        if (refused) {
            EXPECT_TRUE(reached.empty());
            EXPECT_EQ(
                m_scope->BoxLines(),
                std::vector<std::string>{"Permission denied: You are not allowed access to this function"});
        } else if (reached.size() == 1) {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_FALSE(reached[0].report);
            EXPECT_EQ(reached[0].name, juxString(name).ToUtf8());
            EXPECT_EQ(reached[0].parent, panel.get()) << "over the panel";
            arguments = reached[0].screen;
        } else {
            ADD_FAILURE() << reached.size() << " entries reached";
        }
        reached.clear();
        Boxes().clear();
        return arguments;
    }

    static App_AdminPanel::Popup PopupOf(const char16_t* caption) {
        using Popup = App_AdminPanel::Popup;
        const juxString tile(caption);
        if (tile == juxString(u"Employees")) {
            return Popup::Employees;
        }
        if (tile == juxString(u"Utility Tools")) {
            return Popup::UtilityTools;
        }
        if (tile == juxString(u"Products and Services")) {
            return Popup::ProductsAndServices;
        }
        if (tile == juxString(u"Reports")) {
            return Popup::Reports;
        }
        return Popup::Language;
    }
    static const App_AdminMenuEntry* Find(const std::vector<App_AdminMenuEntry>& entries,
                                          const char16_t* text) {
        for (const App_AdminMenuEntry& entry : entries) {
            if (entry.text != nullptr && juxString(entry.text) == juxString(text)) {
                return &entry;
            }
        }
        return nullptr;
    }

    // A test may put a panel of its own in place before it presses.
    std::unique_ptr<App_AdminPanel> panel;
};
