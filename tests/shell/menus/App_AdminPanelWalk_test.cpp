// Every tile and every popup entry of the administration panel, pressed as a user does, against the
// names the program itself registers (its registration function, run once on a window layer of its
// own): a press that reaches a registered screen or report shows no "not part of this build yet" box,
// and a press that shows the box names a screen that is listed in tests/shell/NamesStillToCome.txt.
// The names come from the registration and the list, so the walk holds as modules register theirs.
#include "tests/shell/ProgramRegisteredNames.h"
#include "tests/shell/menus/AdminPanelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// What one test walks: the plain tiles (no tile named), every entry of a popup tile, or the entries under
// one entry of it (the Reports menu is walked a submenu at a time, to keep each test short).
struct WalkGroup {
    std::u16string tile;
    const char16_t* entry = nullptr;
    // The plain tiles' walk, ten tiles a test: the first tile's place among the panel's tiles.
    size_t firstTile = 0;
};

constexpr size_t kTilesPerTest = 10;

void PrintTo(const WalkGroup& group, std::ostream* os) {
    *os << (group.tile.empty() ? "tiles from " + std::to_string(group.firstTile) : juxString(group.tile).ToUtf8());
    if (group.entry != nullptr) {
        *os << " > " << juxString(group.entry).ToUtf8();
    }
}

// The tiles that open a popup; the plain tiles' walk checks that these are the ones.
const std::vector<std::u16string> kPopupTiles = {u"Language Setup", u"Employees", u"Reports", u"Utility Tools",
                                                 u"Products and Services"};

std::vector<WalkGroup> WalkGroups() {
    std::vector<WalkGroup> groups;
    for (size_t first = 0; first < App_AdminPanel::kTileCount; first += kTilesPerTest) {
        groups.push_back({u"", nullptr, first});
    }
    for (const std::u16string& tile : kPopupTiles) {
        if (tile != u"Reports") {
            groups.push_back({tile, nullptr});
            continue;
        }
        for (const App_AdminMenuEntry& entry : App_AdminPanel::PopupEntries(App_AdminPanel::Popup::Reports)) {
            if (entry.text != nullptr) {
                groups.push_back({tile, entry.text});
            }
        }
    }
    return groups;
}

std::string GroupName(const ::testing::TestParamInfo<WalkGroup>& info) {
    std::string name = info.param.tile.empty() ? "Tiles" + std::to_string(info.param.firstTile)
                                               : juxString(info.param.tile).ToUtf8();
    if (info.param.entry != nullptr) {
        name += "_" + juxString(info.param.entry).ToUtf8();
    }
    std::string kept;
    for (const char c : name) {
        kept += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return kept + "_" + std::to_string(info.index);
}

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

class AdminPanelWalkTest : public AdminPanelTest, public ::testing::WithParamInterface<WalkGroup> {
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

    // Queues the steps of the next walk, or the close of the frame after the last. Each walk's steps
    // end with this one, so the walks run one after the other in one frame's loop.
    void QueueNextWalk(TestFrame& frame) {
        P().Then([this, &frame] {
            if (m_next >= m_walks.size()) {
                P().RequestClose(frame.GetHandle());
                return;
            }
            QueueWalk(frame, m_walks[m_next++]);
        });
    }

    // The press of one walk: the tile, the entries on the path, the questions answered, then the check.
    // A tile whose press opens a popup is noted and the popup dismissed.
    void QueueWalk(TestFrame& frame, const Walk walk) {
        P().Then([this, &frame, walk] {
            reached.clear();
            Boxes().clear();
            m_logMark = NotRegisteredNames(Log()).size();
            juxButton* tile = Tile(walk.tile.c_str());
            ASSERT_NE(tile, nullptr);
            ClickControl(P(), frame, *tile);
        });
        if (walk.path.empty()) {
            P().Then([this, walk] {
                if (NewestPopup(P()) == 0) {
                    return;
                }
                m_popupTiles.insert(juxString(walk.tile).ToUtf8());
                P().Key(platform::vk::Escape);
            });
        }
        ChooseEntries(walk.tile.c_str(), walk.path);
        AnswerWhatIsOpen();
        P().Then([this, walk] { Check(walk); });
        QueueNextWalk(frame);
    }

    // What the press met: a box only for a name nobody registered, and that name listed as still to
    // come; a registered name never listed.
    void Check(const Walk& walk) {
        SCOPED_TRACE(Describe(walk));
        const std::vector<std::string> missing = NotRegisteredNames(Log());
        const std::vector<std::string> asked(missing.begin() + static_cast<std::ptrdiff_t>(m_logMark),
                                             missing.end());
        std::vector<std::string> names;
        for (const ReachedEntry& entry : reached) {
            names.push_back(entry.name);
        }
        ExpectOnlyNamesStillToComeShowTheBox(asked, m_scope->BoxLines(), names, m_stillToCome);
        m_reachedInAll += reached.size();
    }

    std::string Log() const { return juxTestFolder::ReadAll(m_folder.File("juxGas/juxApplicationLog.txt")); }

    static ProgramRegisteredNames s_program;
    std::set<std::string> m_stillToCome;
    std::vector<Walk> m_walks;
    size_t m_next = 0;
    size_t m_logMark = 0;
    std::set<std::string> m_popupTiles;
    size_t m_reachedInAll = 0;
};

ProgramRegisteredNames AdminPanelWalkTest::s_program;

TEST_P(AdminPanelWalkTest, ARegisteredTargetOpensAndOnlyANameStillToComeShowsTheBox) {
    m_stillToCome = ReadNamesStillToCome();
    const WalkGroup& group = GetParam();
    std::set<std::string> expectedPopups;
    if (group.tile.empty()) {
        const std::vector<std::u16string> tiles = Tiles();
        ASSERT_GT(tiles.size(), 30u);
        for (size_t i = group.firstTile; i < tiles.size() && i < group.firstTile + kTilesPerTest; ++i) {
            m_walks.push_back({tiles[i], {}});
            if (std::find(kPopupTiles.begin(), kPopupTiles.end(), tiles[i]) != kPopupTiles.end()) {
                expectedPopups.insert(juxString(tiles[i]).ToUtf8());
            }
        }
    } else {
        std::vector<App_AdminMenuEntry> entries;
        for (const App_AdminMenuEntry& entry : App_AdminPanel::PopupEntries(PopupOf(group.tile.c_str()))) {
            if (group.entry == nullptr || (entry.text != nullptr && juxString(entry.text) == juxString(group.entry))) {
                entries.push_back(entry);
            }
        }
        ASSERT_FALSE(entries.empty());
        AddEntries(m_walks, group.tile, entries, {});
    }
    TestFrame frame;
    LayPanelOver(frame);
    QueueNextWalk(frame);
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_EQ(m_next, m_walks.size()) << "every walk ran";
    if (group.tile.empty()) {
        EXPECT_EQ(m_popupTiles, expectedPopups) << "the tiles with a popup, each walked by a test of its own";
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, AdminPanelWalkTest, ::testing::ValuesIn(WalkGroups()), GroupName);

} // namespace
