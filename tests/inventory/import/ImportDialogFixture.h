// The fixture of the import dialog: the department screens' fixture (a fresh database of the back-end
// given as the parameter, the headless window layer with the boxes recorded, the department table and
// its counter at 10) with a field key installed, the counters of new products (500) and customers
// (7000), the department "Grocery" (1), an active product "OLD1" and an active customer Mm Nn of
// 7 Elm St; the open-file dialog answers with the queued paths; and the steps a user takes in the
// dialog: choose the type, pick a file, type source column numbers, Import Now, Save To Database.
#pragma once

#include "core/juxFieldKey.h"
#include "inventory/import/ImportColumnMappings.h"
#include "inventory/import/Shared_ImportDialog.h"
#include "output/reports/juxScreenReportDialog.h"
#include "platform/files/Win32File.h"
#include "tests/inventory/import/ImportDialogSteps.h"
#include "tests/inventory/setup/InventorySetupFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

inline std::string ImportFixture(const char* name) {
    return std::string(JUX_TEST_DATA_DIR "/inventory/import/") + name;
}

class ImportDialogTest : public InventorySetupTest {
  protected:
    void SetUp() override {
        juxFieldKey::Install(juxFieldKey({2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5}));
        InventorySetupTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        SetCounter(u"IDENTITYITEMNO", u"500");
        SetCounter(u"IDENTITYCUSTOMERNO", u"7000");
        AddDepartment(u"1", u"Grocery");
        AddRow(u"inventory", {{u"identityitemno", u"90"}, {u"scancode", u"OLD1"}, {u"itemdescription", u"Old"},
                              {u"isActive", u"Y"}});
        AddRow(u"customers", {{u"identitycustomerno", u"90"}, {u"customername", u"Mm Nn"},
                              {u"customerfirstname", u"Mm"}, {u"customerlastname", u"Nn"},
                              {u"customeraddress", u"7 Elm St"}, {u"isActive", u"Y"}});
        Win32File::SetOpenDialogProvider([this](const Win32File::OpenDialogRequest& request, std::string& path) {
            requests.push_back(request);
            if (chosen.empty()) {
                return false;
            }
            path = chosen.front();
            chosen.erase(chosen.begin());
            return true;
        });
        m_scope->SetQuestionAnswer(kAnswerYes);
    }
    void TearDown() override {
        Win32File::SetOpenDialogProvider({});
        InventorySetupTest::TearDown();
        juxFieldKey::Uninstall();
    }

    // ---- Steps in the open dialog ----------------------------------------------------------------------

    void Click(const juxString& caption) { ClickIn<Shared_ImportDialog>(caption); }
    void ChooseType(Shared_ImportDialog& dialog, const juxString& type) {
        Step([&dialog, type] { EXPECT_EQ(dialog.GetTypeChooser().SelectByText(type), 1); });
    }
    // The file picked through the button of that caption.
    void PickFile(const juxString& button, const std::string& path) {
        Step([this, path] { chosen.push_back(path); });
        Click(button);
    }
    // Clicks the "Source Column#" cell of the target column's row (scrolled into view) and types.
    void TypeSource(Shared_ImportDialog& dialog, const juxString& target, const std::u16string& text) {
        Step([this, &dialog, target, text] {
            const juxPoint cell = SourceCellOf(dialog.GetMappingGrid(), target);
            ASSERT_GE(cell.x, 0);
            P().Advance(600);
            P().Click(dialog.GetHandle(), cell.x, cell.y);
            P().TypeText(text);
        });
    }
    void Map(Shared_ImportDialog& dialog, const std::vector<std::pair<juxString, std::u16string>>& sources) {
        for (const auto& [target, number] : sources) {
            TypeSource(dialog, target, number);
        }
    }
    // The type, the text file and the mapping, then Import Now (the question answered yes).
    void Preview(Shared_ImportDialog& dialog, const juxString& type, const std::string& file,
                 const std::vector<std::pair<juxString, std::u16string>>& sources) {
        ChooseType(dialog, type);
        PickFile(u"Select Text File", file);
        Map(dialog, sources);
        Click(u"Import Now");
    }

    // The lines of the open report preview as "left|right", then the preview closed.
    void ReadAndCloseReport(std::vector<std::string>& lines) {
        Step([this, &lines] {
            juxScreenReportDialog* report = FindOpenDialog<juxScreenReportDialog>(P());
            ASSERT_NE(report, nullptr) << "no report preview";
            info = m_scope->Info(report->GetHandle());
            lines = ReportLines(*report);
            report->Close();
        });
    }

    // The type, the text file and the mapping, Import Now, Save To Database; the report preview's lines
    // into report (it closes).
    void ImportAndSave(Shared_ImportDialog& dialog, const juxString& type, const std::string& file,
                       const std::vector<std::pair<juxString, std::u16string>>& sources,
                       std::vector<std::string>& report) {
        Run(dialog, [&] {
            Preview(dialog, type, file, sources);
            Click(u"Save To Database");
            ReadAndCloseReport(report);
        });
    }

    // The preview grid's rows over the mapped columns, in the grid's column order.
    static std::vector<std::string> PreviewRows(Shared_ImportDialog& dialog) {
        juxTable& grid = dialog.GetPreviewGrid();
        std::vector<juxString> keys;
        for (int column = 0;; ++column) {
            juxString key;
            if (!grid.GetColumnKey(column, key)) {
                break;
            }
            keys.push_back(key);
        }
        return GridRows(grid, keys);
    }
    static std::vector<std::string> Refusals(const ImportResult& result) {
        std::vector<std::string> lines;
        for (const ImportRefusal& refusal : result.refusals) {
            lines.push_back(std::to_string(refusal.row) + "|" + refusal.key.ToUtf8() + "|" + refusal.reason.ToUtf8());
        }
        return lines;
    }

    std::vector<std::string> chosen;
    std::vector<Win32File::OpenDialogRequest> requests;
    platform::HeadlessPlatform::WindowInfo info;
};
