// The fixture of the option setup tests: the sale fixture's tables and rows (its group 1 "Finish", one
// choice, with the selection 11 "Chrome" at 1.50) on the record-file database or an SQLite file, with
// more groups and selections, the two option counters, a user logged in through the rights gate with
// SetupProducts, and steps that drive the open screen and its edit dialogs by their controls as a user
// does. Each step is queued on the script and acts when the loop reaches it, so a step queued after a
// click that opens a modal dialog acts inside that dialog.
//
// The groups, in stored order: 1 "Finish" (selections 11 "Chrome" and 12 "Brass", the default), 2 "Size"
// (none), 3 "Old" (inactive), 4 "Extras" (31 "Bag"), 5 "Wrap" (51 "Foil", inactive). The counters stand at
// "5" and "60".
#pragma once

#include "sales/options/Shared_OptionEditDialog.h"
#include "sales/options/Shared_OptionSelectionEditDialog.h"
#include "sales/options/Shared_OptionSetup.h"
#include "tests/sales/options/OptionRightsFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class OptionSetupTest : public OptionRightsTest {
  protected:
    void SetUp() override {
        OptionRightsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddSelectionRow(u"12", u"1", u"Brass", u"2.00", u"Y");
        const char16_t* const groups[][3] = {
            {u"2", u"Size", u"Y"}, {u"3", u"Old", u"N"}, {u"4", u"Extras", u"Y"}, {u"5", u"Wrap", u"Y"}};
        for (const auto& group : groups) {
            AddRow(u"optionlist", {{u"identityoptionno", group[0]},
                                   {u"name", group[1]},
                                   {u"ismultiselect", u"Y"},
                                   {u"isActive", group[2]}});
        }
        AddSelectionRow(u"31", u"4", u"Bag", u"0.10", u"N");
        AddSelectionRow(u"51", u"5", u"Foil", u"0.20", u"N", u"N");
        AddRow(u"productoptions",
               {{u"identityitemno", u"101"}, {u"identityoptionno", u"2"}, {u"isActive", u"Y"}});
        AddRow(u"identitykeys",
               {{u"keyname", u"IDENTITYOPTIONNO"}, {u"keyvalue", u"5"}, {u"isActive", u"Y"}});
        AddRow(u"identitykeys",
               {{u"keyname", u"IDENTITYOPTIONSELECTIONNO"}, {u"keyvalue", u"60"}, {u"isActive", u"Y"}});
    }
    void AddSelectionRow(const char16_t* number, const char16_t* group, const char16_t* name,
                         const char16_t* priceDifference, const char16_t* isDefault,
                         const char16_t* active = u"Y") {
        AddRow(u"optiondetail", {{u"identityselectionno", number},
                                 {u"identityoptionno", group},
                                 {u"name", name},
                                 {u"pricediff", priceDifference},
                                 {u"isdefaultselection", isDefault},
                                 {u"isActive", active}});
    }

    // ---- What the user and the tables show ----------------------------------------------------------

    // identityoptionno|name|ismultiselect per stored optionlist row (isActive appended when asked).
    std::vector<std::string> Groups(bool withActive = false) {
        std::vector<juxString> columns = {u"identityoptionno", u"name", u"ismultiselect"};
        if (withActive) {
            columns.push_back(u"isActive");
        }
        return Rows(u"optionlist", columns);
    }
    // identityselectionno|name|pricediff|weightdiff|quantity|isdefaultselection per stored row of the group.
    std::vector<std::string> Selections(const std::string& group) {
        std::vector<std::string> rows;
        for (const std::string& row :
             Rows(u"optiondetail", {u"identityoptionno", u"identityselectionno", u"name", u"pricediff",
                                    u"weightdiff", u"quantity", u"isdefaultselection"})) {
            if (row.rfind(group + "|", 0) == 0) {
                rows.push_back(row.substr(group.size() + 1));
            }
        }
        return rows;
    }
    std::string Counter(const char16_t* name) {
        for (const std::string& row : Rows(u"identitykeys", {u"keyname", u"keyvalue"})) {
            const std::string prefix = juxString(name).ToUtf8() + "|";
            if (row.rfind(prefix, 0) == 0) {
                return row.substr(prefix.size());
            }
        }
        return std::string();
    }
    static std::vector<std::string> Captions(Shared_OptionSetup& screen) {
        std::vector<std::string> captions;
        for (const juxButtonMenu::Entry& entry : screen.GetOptionMenu().GetEntries()) {
            captions.push_back(entry.caption.ToUtf8());
        }
        return captions;
    }
    // The selected group's caption; "-" when none is selected.
    static std::string Selected(Shared_OptionSetup& screen) {
        juxString key;
        juxString caption;
        juxColor background;
        juxColor text;
        return screen.GetOptionMenu().GetSelectedButton(key, caption, background, text) != 0
                   ? caption.ToUtf8()
                   : "-";
    }
    // The grid's title, then name|pricediff|isdefaultselection per row.
    static std::vector<std::string> GridView(Shared_OptionSetup& screen) {
        juxTable& grid = screen.GetGrid();
        std::vector<std::string> view = {grid.GetTitle().ToUtf8()};
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            std::string line;
            for (const char16_t* column : {u"name", u"PriceDiff", u"IsDefaultSelection"}) {
                juxString value;
                grid.GetCellValue(row, column, value);
                line += (line.empty() ? "" : "|") + value.Trim().ToUtf8();
            }
            view.push_back(line);
        }
        return view;
    }
    // Edit, Delete and Add Selection as "1" or "0" each.
    static std::string Enabled(Shared_OptionSetup& screen) {
        std::string flags;
        for (juxButton* button :
             {&screen.GetEditButton(), &screen.GetDeleteButton(), &screen.GetAddSelectionButton()}) {
            flags += button->IsEnabled() != 0 ? "1" : "0";
        }
        return flags;
    }

    // ---- Steps ---------------------------------------------------------------------------------------

    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    // Shows the screen over a frame and plays the steps inside its loop; true when it was still open
    // after them (its close box then ends it).
    bool Run(Shared_OptionSetup& screen, const std::function<void()>& steps) {
        return RunDialogOverFrame(P(), screen, steps);
    }
    // A click in the middle of a control of the window, far enough in time from the last click not to
    // double with it.
    void ClickNow(juxWindow& window, juxComponent& control) {
        P().Advance(600);
        ClickControl(P(), window, control);
    }
    void Click(Shared_OptionSetup& screen, juxComponent& control) {
        Step([this, &screen, &control] { ClickNow(screen, control); });
    }
    // A press on the menu's entry at index, as laid out by the last paint.
    void PressGroup(Shared_OptionSetup& screen, size_t index) {
        Step([this, &screen, index] {
            const std::vector<juxButtonMenu::Entry>& entries = screen.GetOptionMenu().GetEntries();
            ASSERT_LT(index, entries.size());
            ClickAt(P(), screen, entries[index].bounds);
        });
    }
    // A click on the row's Edit or "X" button, or a double click in its first cell.
    enum class RowAction { Edit, Delete, DoubleClick };
    void OnRow(Shared_OptionSetup& screen, int64_t row, RowAction action) {
        Step([this, &screen, row, action] {
            juxTable& grid = screen.GetGrid();
            const std::vector<juxRect>& lines = grid.GetRowRects();
            const int64_t line = row - grid.GetFirstVisibleRow();
            ASSERT_TRUE(line >= 0 && line < static_cast<int64_t>(lines.size()));
            const juxRect& rect = lines[static_cast<size_t>(line)];
            const juxRect column = action == RowAction::Edit     ? grid.GetEditColumnRect()
                                   : action == RowAction::Delete ? grid.GetDeleteColumnRect()
                                                                 : grid.GetColumns()[0].headerCellRect;
            const int x = column.x + column.width / 2;
            const int y = rect.y + rect.height / 2;
            P().Advance(600);
            if (action == RowAction::DoubleClick) {
                P().DoubleClick(screen.GetHandle(), x, y);
            } else {
                P().Click(screen.GetHandle(), x, y);
            }
        });
    }
    // The field emptied, clicked into and typed into.
    void Fill(juxWindow& window, juxTextField& field, const std::u16string& text) {
        field.SetText(juxString());
        ClickNow(window, field);
        P().TypeText(text);
    }
    // The box clicked when its state is not the one wanted.
    void Tick(juxWindow& window, juxCheckBox& box, bool wanted) {
        if ((box.IsChecked() != 0) != wanted) {
            ClickNow(window, box);
        }
    }

    // The open "Option" dialog: seen gets "name|flag" as it opened (when given); the name typed over,
    // the box set and the dialog left.
    void AnswerOption(const std::u16string& name, bool multiple, DialogExit exit,
                      std::string* seen = nullptr) {
        Step([this, name, multiple, exit, seen] {
            auto* dialog = FindOpenDialog<Shared_OptionEditDialog>(P());
            ASSERT_NE(dialog, nullptr) << "the Option dialog is open";
            if (seen != nullptr) {
                *seen = dialog->GetNameField().GetText().ToUtf8() + "|" +
                        std::to_string(dialog->GetMultipleSelectionBox().IsChecked());
            }
            Fill(*dialog, dialog->GetNameField(), name);
            Tick(*dialog, dialog->GetMultipleSelectionBox(), multiple);
            P().Advance(600);
            LeaveDialog(P(), *dialog, exit);
        });
    }

    struct SelectionTexts {
        std::u16string name;
        std::u16string priceDifference;
        std::u16string weightDifference;
        std::u16string quantity;
        bool isDefault = false;
    };
    // The open "Option Selection" dialog: seen gets its five values as it opened (when given); the
    // texts typed over, the box set and the dialog left.
    void AnswerSelection(const SelectionTexts& texts, DialogExit exit, std::string* seen = nullptr) {
        Step([this, texts, exit, seen] {
            auto* dialog = FindOpenDialog<Shared_OptionSelectionEditDialog>(P());
            ASSERT_NE(dialog, nullptr) << "the Option Selection dialog is open";
            juxTextField* fields[] = {&dialog->GetNameField(), &dialog->GetPriceDifferenceField(),
                                      &dialog->GetWeightDifferenceField(), &dialog->GetQuantityField()};
            if (seen != nullptr) {
                seen->clear();
                for (juxTextField* field : fields) {
                    *seen += field->GetText().ToUtf8() + "|";
                }
                *seen += std::to_string(dialog->GetDefaultBox().IsChecked());
            }
            const std::u16string* values[] = {&texts.name, &texts.priceDifference, &texts.weightDifference,
                                              &texts.quantity};
            for (size_t i = 0; i < 4; ++i) {
                Fill(*dialog, *fields[i], *values[i]);
            }
            Tick(*dialog, dialog->GetDefaultBox(), texts.isDefault);
            P().Advance(600);
            LeaveDialog(P(), *dialog, exit);
        });
    }
    // From now on every question box answers this (kAnswerYes, kAnswerNo ...).
    void AnswerQuestions(int answer) { m_scope->SetQuestionAnswer(answer); }
    // Runs check inside the loop, after the steps queued before it.
    void Check(std::function<void()> check) { Step(std::move(check)); }
};
