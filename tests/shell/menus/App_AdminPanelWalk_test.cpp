// Every tile and every popup entry of the administration panel, pressed as a user does, against the
// names the program itself registers (its registration function, run once on a window layer of its
// own): a press that reaches a registered screen or report shows no "not part of this build yet" box,
// and a press that shows the box names a screen that is listed in tests/shell/NamesStillToCome.txt.
// The names come from the registration and the list, so the walk holds as modules register theirs.
#include "tests/shell/ProgramRegisteredNames.h"
#include "tests/shell/menus/AdminPanelFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// One way to an entry: the tile's caption and the popup entries on the way (none for a plain tile).
struct Walk {
    std::u16string tile;
    std::vector<const char16_t*> path;
};

std::string Describe(const Walk& walk) {
    std::string text = juxString(walk.tile).ToUtf8();
    for (const char16_t* entry : walk.path) {
        text += " > " + juxString(entry).ToUtf8();
    }
    return text;
}

class AdminPanelWalkTest : public AdminPanelTest {
  protected:
    static void SetUpTestSuite() { s_program = ReadProgramRegistration(); }

    void SetUp() override {
        AdminPanelTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The program's names only, each recorded in place of its screen; every other name stays
        // unregistered, as in the program.
        juxClearRegisteredEntries();
        for (const std::string& name : s_program.screens) {
            juxRegisterScreen(Utf8ToWide(name), [this, name](juxComponent*, const juxScreenArguments&) {
                reached.push_back(ReachedEntry{false, name, nullptr, {}, {}});
                return juxScreenAnswer{1, juxString()};
            });
        }
        for (const std::string& name : s_program.reports) {
            juxRegisterReport(Utf8ToWide(name), [this, name](juxComponent*, const juxReportArguments&) {
                reached.push_back(ReachedEntry{true, name, nullptr, {}, {}});
            });
        }
        LogIn(AllBut(nullptr));
    }

    // The captions of the showing tiles but Exit.
    std::vector<std::u16string> Tiles() {
        std::vector<std::u16string> captions;
        for (juxComponent* child : panel->GetChildren()) {
            auto* tile = dynamic_cast<juxButton*>(child);
            if (tile != nullptr && tile->GetText() != juxString(u"Exit")) {
                captions.emplace_back(tile->GetText().View());
            }
        }
        return captions;
    }
    // The ways to every entry of a popup, through its submenus.
    static void AddEntries(std::vector<Walk>& walks, const std::u16string& tile,
                           const std::vector<App_AdminMenuEntry>& entries, std::vector<const char16_t*> path) {
        for (const App_AdminMenuEntry& entry : entries) {
            if (entry.text == nullptr) {
                continue;
            }
            std::vector<const char16_t*> deeper = path;
            deeper.push_back(entry.text);
            if (entry.submenu != nullptr) {
                AddEntries(walks, tile, *entry.submenu, deeper);
            } else {
                walks.push_back({tile, deeper});
            }
        }
    }

    // Steps that answer whatever a command asks before it opens its screen: a period or a date is
    // accepted, any other dialog closed. A step finds nothing open once the command is done.
    void AnswerWhatIsOpen() {
        for (int step = 0; step < 6; ++step) {
            P().Then([this] {
                if (auto* range = FindOpenDialog<juxGetDateRangeDialog>(P())) {
                    LeaveDialog(P(), *range, DialogExit::Ok);
                } else if (auto* calendar = FindOpenDialog<juxCalendarDialog>(P())) {
                    LeaveDialog(P(), *calendar, DialogExit::Ok);
                } else if (auto* dialog = FindOpenDialog<juxDialog>(P())) {
                    LeaveDialog(P(), *dialog, DialogExit::CloseBox);
                }
            });
        }
    }

    void RunInFrame(const std::function<void(TestFrame&)>& steps) {
        TestFrame frame;
        frame.onBuild = [this, &frame] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(juxTablePanel::Fill);
            pane->AddRow(juxTablePanel::Fill);
            pane->Add(panel.get(), 0, 0, 1, 1, -1);
        };
        steps(frame);
        P().RequestClose(frame.GetHandle());
        EXPECT_EQ(frame.Run(), 1);
    }

    // The press of one walk: the tile, the entries on the path, the questions answered. True when the
    // tile's press opened a popup and the walk named no entry of it (the popup is then dismissed).
    bool Press(const Walk& walk) {
        bool popupLeft = false;
        RunInFrame([&](TestFrame& frame) {
            P().Then([this, &frame, &walk] {
                juxButton* tile = Tile(walk.tile.c_str());
                ASSERT_NE(tile, nullptr);
                ClickControl(P(), frame, *tile);
            });
            if (walk.path.empty()) {
                P().Then([this, &popupLeft] {
                    popupLeft = NewestPopup(P()) != 0;
                    if (popupLeft) {
                        P().Key(platform::vk::Escape);
                    }
                });
            }
            const std::vector<App_AdminMenuEntry>* level = &App_AdminPanel::PopupEntries(PopupOf(walk.tile.c_str()));
            for (const char16_t* text : walk.path) {
                const App_AdminMenuEntry* entry = Find(*level, text);
                ASSERT_NE(entry, nullptr);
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
            AnswerWhatIsOpen();
        });
        return popupLeft;
    }

    // Presses the walk and checks what it met: a box only for a name nobody registered, and that name
    // listed as still to come; a registered name never listed. Answers whether the tile had a popup.
    bool PressAndCheck(const Walk& walk, const std::set<std::string>& stillToCome) {
        SCOPED_TRACE(Describe(walk));
        reached.clear();
        Boxes().clear();
        const size_t logBefore = NotRegisteredNames(Log()).size();
        const bool popup = Press(walk);
        const std::vector<std::string> missing = NotRegisteredNames(Log());
        const std::vector<std::string> asked(missing.begin() + static_cast<std::ptrdiff_t>(logBefore),
                                             missing.end());
        std::vector<std::string> names;
        for (const ReachedEntry& entry : reached) {
            names.push_back(entry.name);
        }
        ExpectOnlyNamesStillToComeShowTheBox(asked, m_scope->BoxLines(), names, stillToCome);
        m_reachedInAll += reached.size();
        return popup;
    }

    std::string Log() const { return juxTestFolder::ReadAll(m_folder.File("juxGas/juxApplicationLog.txt")); }

    static ProgramRegisteredNames s_program;
    size_t m_reachedInAll = 0;
};

ProgramRegisteredNames AdminPanelWalkTest::s_program;

TEST_F(AdminPanelWalkTest, ARegisteredTargetOpensAndOnlyANameStillToComeShowsTheBox) {
    const std::set<std::string> stillToCome = ReadNamesStillToCome();
    const std::vector<std::u16string> tiles = Tiles();
    ASSERT_GT(tiles.size(), 30u);
    size_t popups = 0;
    for (const std::u16string& tile : tiles) {
        if (!PressAndCheck({tile, {}}, stillToCome)) {
            continue;
        }
        ++popups;
        std::vector<Walk> entries;
        AddEntries(entries, tile, App_AdminPanel::PopupEntries(PopupOf(tile.c_str())), {});
        for (const Walk& walk : entries) {
            PressAndCheck(walk, stillToCome);
        }
    }
    EXPECT_EQ(popups, 5u) << "Language Setup, Employees, Reports, Utility Tools, Products and Services";
    EXPECT_GT(m_reachedInAll, 10u) << "the built screens are reached";
}

} // namespace
