// The import dialog's layout, the type and file choices, the mapping grid's edits and the preview (the
// save is in Shared_ImportDialogSave.cpp).
#include "inventory/import/Shared_ImportDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxFile.h"
#include "core/juxMessageBox.h"
#include "inventory/import/ImportColumnMappings.h"
#include "output/import/juxDataImport.h"
#include "sales/payments/entry/ObfuscateCardNumber.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/SelectionEvent.h"

#include <algorithm>
#include <span>

namespace {

// The two type names serve both as chooser items and as the values FillColumnMappings compares
// with, so one constant feeds both uses.
constexpr const char16_t* kCustomers = u"CUSTOMERS";
constexpr const char16_t* kProducts = u"PRODUCTS";
constexpr const char16_t* kSelectFileCard = u"SelectFilePanel";
constexpr const char16_t* kCommitDataCard = u"CommitDataPanel";
// The warning in SelectExcelFile spells this sheet name out in its own text; change both together.
constexpr const char16_t* kSheet = u"Sheet1";
constexpr const char16_t* kTargetKey = u"TargetColumnName";
constexpr const char16_t* kSourceKey = u"SourceColumnNo";
constexpr const char16_t* kValueKey = u"SourceColumnValue";
constexpr int kLeft = 0;
constexpr int kFill = juxTablePanel::Fill;

// The mapping grid's cells hold at most this many characters (a longer sample shows cut).
constexpr int kMappingCellWidth = 255;
// The least a preview cell holds, so a user can lengthen a short value.
constexpr int kPreviewCellWidth = 100;

// storeWidth: the characters the grid's local store keeps of a cell.
void AddGridColumn(juxTable& grid, const juxString& key, const juxString& caption, int width, int editable,
                   int visible, int storeWidth) {
    // The store width is the last argument, apart from the display width: a column can be 100 wide
    // on screen and still keep a much longer value.
    grid.AddColumn(key, caption, width, kLeft, editable, juxTable::KindText, juxString(), 0, 0,
                   juxColor(255, 255, 255), juxColor(0, 0, 0), visible, 0, 0, 0, 0, juxString(), juxString(),
                   storeWidth);
}

// The longest field of each column of a file, so the preview keeps every value whole.
class FieldWidths : public juxDataImportListener {
  public:
    // Rows may differ in length, so the list grows to the longest row met and new entries start at
    // 0. Rows with fields of 2 and 1 characters, then one field of 4, leave widths of 4 and 1.
    int ImportRow(std::vector<juxString> row) override {
        if (widths.size() < row.size()) {
            widths.resize(row.size(), 0);
        }
        for (size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], row[i].GetLength());
        }
        return 1;
    }
    // Takes the 1-based column number the user typed. A number outside the measured columns counts
    // as 0 and so gets the minimum: a longest field of 240 gives 240, one of 12 gives 100, and
    // column 0 gives 100.
    int WidthOf(int column) const {
        const int measured = column >= 1 && column <= static_cast<int>(widths.size()) ? widths[column - 1] : 0;
        return std::max(measured, kPreviewCellWidth);
    }
    std::vector<int> widths;
};

// The command number is what HandleAction later switches on, so each button needs its own.
void SetUpButton(juxButton& button, const char16_t* caption, int command, juxActionHandler* handler) {
    button.SetText(juxString(caption));
    button.SetCommandId(command);
    button.SetActionHandler(handler);
}

// One unmapped mapping per target column: name = display name, value = column key, first = the source
// column number, second = the required flag.
template <typename Column> std::vector<juxProperty> MappingsOf(std::span<const Column> columns) {
    std::vector<juxProperty> mappings;
    for (const Column& column : columns) {
        juxProperty mapping(column.displayName, column.key);
        // File columns count from 1, so -1 can't be mistaken for a chosen one.
        mapping.first = -1;
        mapping.second = column.required ? 1 : 0;
        mappings.push_back(mapping);
    }
    return mappings;
}

// Blanks count as empty, so a row of " " and "" is blank, and so is a row without fields.
// ImportRow uses this to keep such lines out of the preview.
bool IsBlankRow(const std::vector<juxString>& row) {
    for (const juxString& field : row) {
        if (!field.Trimmed().IsEmpty()) {
            return false;
        }
    }
    return true;
}

} // namespace

// Texts, commands and both grids are set up here rather than in Build, so the type chooser and
// mapping grid can already be used through their getters before the window is built.
Shared_ImportDialog::Shared_ImportDialog() {
    SetUpButton(m_importButton, u"Import Now", kImportNowCommand, this);
    SetUpButton(m_cancelButton, u"Cancel", kCancelCommand, this);
    SetUpButton(m_textFileButton, u"Select Text File", kSelectTextFileCommand, this);
    SetUpButton(m_excelFileButton, u"Select Excel File (.XLS ONLY)", kSelectExcelFileCommand, this);
    SetUpButton(m_saveButton, u"Save To Database", kSaveCommand, this);
    SetUpButton(m_discardButton, u"Discard Imported Data", kDiscardCommand, this);
    m_typeLabel.SetText(u"Import Type:");
    m_delimiterLabel.SetText(u"Text File Delimiter");
    m_delimiter.SetText(u"|");
    m_delimiter.SetForegroundColor(juxColor(255, 0, 0));
    m_typeChooser.AddItem(kCustomers, kCustomers, 1);
    m_typeChooser.AddItem(kProducts, kProducts, 1);
    m_typeChooser.SetSelectionHandler(this);
    SetUpMappingGrid();
    m_previewGrid.OpenLocal(0);
}

Shared_ImportDialog::~Shared_ImportDialog() = default;

// Of the three columns just the source number is editable; the target names must stay as written
// because ImportFile looks mappings up by them. The change handler is attached last, once the
// columns it asks about exist.
void Shared_ImportDialog::SetUpMappingGrid() {
    m_mappingGrid.SetTitle(u"Column Mappings");
    AddGridColumn(m_mappingGrid, kTargetKey, u"Target Column", 200, 0, 1, kMappingCellWidth);
    AddGridColumn(m_mappingGrid, kSourceKey, u"Source Column#", 100, 1, 1, kMappingCellWidth);
    AddGridColumn(m_mappingGrid, kValueKey, u"Column Value", 200, 0, 1, kMappingCellWidth);
    m_mappingGrid.OpenLocal(0);
    m_mappingGrid.SetDataChangeHandler(this);
}

// Both panels are filled before they become cards, and the cards take the single stretching cell
// of the content pane. Later steps just switch between the two card names.
void Shared_ImportDialog::Build(WindowEvent*) {
    SetSize(1000, 650);
    SetTitle(juxString(u"Import Customers and Products"));
    SetCentered(1);
    BuildSelectFilePanel();
    BuildCommitDataPanel();
    m_cards.AddCard(kSelectFileCard, &m_selectFilePanel);
    m_cards.AddCard(kCommitDataCard, &m_commitDataPanel);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    pane->AddColumn(kFill);
    pane->AddRow(kFill);
    pane->Add(&m_cards, 0, 0, 1, 1, -1);
    m_cards.ShowCard(kSelectFileCard, 0);
}

// Row 3 is the stretching one, so the mapping grid takes the spare height across all five columns.
// Rows 2 and 4 are gaps of 10 that hold nothing.
void Shared_ImportDialog::BuildSelectFilePanel() {
    juxTablePanel& panel = m_selectFilePanel;
    for (int width : {150, 50, kFill, 150, 150}) {
        panel.AddColumn(width);
    }
    for (int height : {25, 25, 10, kFill, 10, 25}) {
        panel.AddRow(height);
    }
    panel.Add(&m_typeLabel, 0, 0, 2, 1, -1);
    panel.Add(&m_typeChooser, 2, 0, 1, 1, -1);
    panel.Add(&m_textFileButton, 3, 0, 2, 1, -1);
    panel.Add(&m_excelFileButton, 3, 1, 2, 1, -1);
    panel.Add(&m_mappingGrid, 0, 3, 5, 1, -1);
    panel.Add(&m_delimiterLabel, 0, 5, 1, 1, -1);
    panel.Add(&m_delimiter, 1, 5, 1, 1, -1);
    panel.Add(&m_importButton, 3, 5, 1, 1, -1);
    panel.Add(&m_cancelButton, 4, 5, 1, 1, -1);
}

// The stretching first column holds nothing in the button row, which pushes Save and Discard to
// the right edge under the preview.
void Shared_ImportDialog::BuildCommitDataPanel() {
    juxTablePanel& panel = m_commitDataPanel;
    for (int width : {kFill, 150, 150}) {
        panel.AddColumn(width);
    }
    for (int height : {kFill, 10, 25}) {
        panel.AddRow(height);
    }
    panel.Add(&m_previewGrid, 0, 0, 3, 1, -1);
    panel.Add(&m_saveButton, 1, 2, 1, 1, -1);
    panel.Add(&m_discardButton, 2, 2, 1, 1, -1);
}

juxNativeWindow Shared_ImportDialog::Owner() {
    return GetHandle();
}

void Shared_ImportDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kImportNowCommand:
        ImportFile();
        break;
    case kCancelCommand:
        Close();
        break;
    case kSelectTextFileCommand:
        SelectTextFile();
        break;
    case kSelectExcelFileCommand:
        SelectExcelFile();
        break;
    case kSaveCommand:
        // Any result but 1 leaves the dialog open with the preview as it is. The result is shown
        // before Close, while the window can still own the box.
        if (SaveToDatabase() == 1) {
            ShowImportResult();
            Close();
        }
        break;
    case kDiscardCommand:
        // Goes back to the mapping card without clearing the preview; its rows stay until the next
        // ImportFile empties the grid.
        m_cards.ShowCard(kSelectFileCard, 0);
        break;
    default:
        break;
    }
}

void Shared_ImportDialog::HandleSelection(SelectionEvent* event) {
    if (event != nullptr && event->GetSourceId() == m_typeChooser.GetId()) {
        FillColumnMappings(m_typeChooser.GetSelectedValue());
    }
}

// Choosing a type again starts over: the mappings are rebuilt as unmapped and typed source numbers
// are dropped. An unknown type returns before the grid rows or m_importType are touched, so the
// earlier choice stays in force.
void Shared_ImportDialog::FillColumnMappings(const juxString& importType) {
    if (importType.EqualsNoCase(kCustomers)) {
        m_mappingGrid.SetTitle(u"Import Customers");
        m_mappings = MappingsOf(CustomerImportColumns());
    } else if (importType.EqualsNoCase(kProducts)) {
        m_mappingGrid.SetTitle(u"Import Products");
        m_mappings = MappingsOf(ProductImportColumns());
    } else {
        return;
    }
    m_mappingGrid.ClearRows();
    for (const juxProperty& mapping : m_mappings) {
        // SetValue names no row; it fills the row just appended. That is why the first row is made
        // current again after the loop.
        m_mappingGrid.AppendRow(0);
        m_mappingGrid.SetValue(kTargetKey, mapping.name);
        m_mappingGrid.SetValue(kSourceKey, juxString());
        m_mappingGrid.SetValue(kValueKey, juxString());
    }
    m_mappingGrid.SetCurrentRow(0);
    m_importType = importType;
    m_mappingGrid.Repaint();
}

// Blanks around the delimiter are ignored, so " | " passes while an empty text or "||" is refused.
// The readers take the first character of the same trimmed text.
bool Shared_ImportDialog::CheckDelimiter() {
    if (m_delimiter.GetText().Trimmed().GetLength() != 1) {
        juxShowError(Owner(), u"The file delimiter must be exactly 1 character", juxString());
        return false;
    }
    return true;
}

// The delimiter and the import type are checked before the file dialog opens, so the user isn't
// asked for a file that couldn't be used yet. Cancelling the dialog changes nothing.
void Shared_ImportDialog::SelectTextFile() {
    if (!CheckDelimiter()) {
        return;
    }
    if (m_importType.IsEmpty()) {
        juxShowError(Owner(), u"Please select the import type first!", juxString());
        return;
    }
    std::vector<juxString> paths;
    if (!juxFile::ShowOpenDialog(Owner(), paths, true, juxString(), juxString(), u"csv", juxString()) ||
        paths.empty()) {
        return;
    }
    m_filePath = paths.front();
    juxDataImport import;
    const int fields = import.ReadTextColumns(m_filePath, m_delimiter.GetText().Trimmed().GetAt(0), m_samples);
    // A single field means the delimiter was not found in what was read, so a text file needs at
    // least two columns.
    if (fields < 2) {
        juxShowError(Owner(),
                     u"Selected file is not formatted properly, please make sure the delimiter used between the "
                     u"fields is the pipe character |",
                     juxString());
        return;
    }
    // Kind and column count are set after the file has passed, and ReadFile later picks its reader
    // by this kind.
    m_fileKind = kTextFile;
    m_columnCount = fields;
}

void Shared_ImportDialog::SelectExcelFile() {
    if (m_importType.IsEmpty()) {
        juxShowError(Owner(), u"Please select the import type first!", juxString());
        return;
    }
    juxShowInformation(Owner(),
                       u"Warning: The EXCEL sheet containing the data to be imported MUST be named \"Sheet1\", "
                       u"click OK to select the .XLS file to be imported.",
                       u"Warning");
    std::vector<juxString> paths;
    if (!juxFile::ShowOpenDialog(Owner(), paths, true, juxString(), juxString(), u"xls", juxString()) ||
        paths.empty()) {
        return;
    }
    m_filePath = paths.front();
    // The dialog's filter doesn't decide the matter: the last four characters of the chosen path
    // are tested, so "list.XLS" passes and "list.xlsx" is refused.
    if (!m_filePath.Right(4).EqualsNoCase(u".xls")) {
        juxShowError(Owner(), u"This program can only import the old XLS format", juxString());
        return;
    }
    juxDataImport import;
    const int cells = import.ReadExcelColumns(m_filePath, kSheet, m_samples);
    // One column is enough here, unlike for a text file, as no delimiter can be wrong.
    if (cells < 1) {
        juxShowError(Owner(), u"Selected file does not contain any columns/data", juxString());
        return;
    }
    m_fileKind = kWorkbookFile;
    m_columnCount = cells;
}

// Gives the user a look at the chosen file column. Edits outside the source number column are
// ignored, so writing the sample into the value column can't lead to another round.
void Shared_ImportDialog::HandleDataChange(ChangeEvent* event) {
    if (event == nullptr || event->GetSourceId() != m_mappingGrid.GetId()) {
        return;
    }
    juxString key;
    if (!m_mappingGrid.GetColumnKey(static_cast<int>(event->GetColumn()), key) || !key.EqualsNoCase(kSourceKey)) {
        return;
    }
    if (m_samples.empty()) {
        juxShowError(Owner(),
                     u"You have not selected the file to be imported yet, please do so before setting the column "
                     u"numbers",
                     u"No file selected");
        return;
    }
    const int64_t row = event->GetRow();
    const juxString typed = event->GetNewText().Trimmed();
    const int32_t number = typed.ToLong();
    const int count = static_cast<int>(m_samples.size());
    juxString value;
    // With 12 samples, "3" shows the sample at index 2, "13" shows the range message, and an
    // emptied cell clears the value. The message informs but doesn't undo the typed number.
    if (number >= 1 && number <= count) {
        value = m_samples[number - 1];
    } else if (!typed.IsEmpty()) {
        value = u"Column# must be in the range 1-" + juxString::FromInt(count);
    }
    m_mappingGrid.SetCellValue(row, kValueKey, value);
    m_mappingGrid.Repaint();
}

// The upper limit is the column count of the last accepted file, so a mapping of 9 counts as
// unmapped for a file of 8 columns.
bool Shared_ImportDialog::IsMapped(const juxProperty& mapping) const {
    return mapping.first >= 1 && mapping.first <= m_columnCount;
}

// A card number takes two columns, neither of them editable, so the masked text and the number
// can't drift apart by an edit. Both keys must exist because ImportRow writes both cells.
void Shared_ImportDialog::AddPreviewColumn(const juxProperty& mapping, int storeWidth) {
    if (mapping.value == kCardNumberKey) {
        // What the grid shows, exports and prints is the masked text; the number stays hidden.
        AddGridColumn(m_previewGrid, kShownCardNumberKey, mapping.name, 100, 0, 1, storeWidth);
        AddGridColumn(m_previewGrid, kCardNumberKey, mapping.name, 100, 0, 0, storeWidth);
        return;
    }
    AddGridColumn(m_previewGrid, mapping.value, mapping.name, 100, 1, 1, storeWidth);
}

// ImportFile runs this twice, first with a listener that measures and then with the dialog itself,
// whose ImportRow fills the preview. Both passes must read the same columns for the measured
// widths to fit.
void Shared_ImportDialog::ReadFile(juxDataImportListener* listener) {
    juxDataImport import;
    if (m_fileKind == kWorkbookFile) {
        import.ImportExcel(m_filePath, kSheet, listener);
    } else {
        import.ImportText(m_filePath, m_delimiter.GetText().Trimmed().GetAt(0), listener);
    }
}

// Works in a fixed order: empty the preview, measure the file, build preview columns from the
// mapping grid, validate, ask, and then read the rows. A stop at any check leaves the mapping card
// showing, with the typed numbers intact for correction.
void Shared_ImportDialog::ImportFile() {
    m_previewGrid.ClearRows();
    m_previewGrid.RemoveAllColumns();
    // Numbers from an earlier attempt are dropped first; a source cell the user has since emptied
    // would otherwise keep its old column.
    for (juxProperty& mapping : m_mappings) {
        mapping.first = -1;
    }
    // The file's field widths first: the preview's local store keeps cells of a fixed width.
    FieldWidths widths;
    ReadFile(&widths);
    bool anyMapped = false;
    const int64_t rows = m_mappingGrid.GetRowCount();
    for (int64_t row = 0; row < rows; ++row) {
        juxString source;
        juxString target;
        m_mappingGrid.GetCellValue(row, kSourceKey, source);
        if (source.Trimmed().IsEmpty()) {
            continue;
        }
        m_mappingGrid.GetCellValue(row, kTargetKey, target);
        // The mapping is found by caption, not by row position, so the match doesn't depend on the
        // grid's order.
        for (juxProperty& mapping : m_mappings) {
            if (mapping.name == target.Trimmed()) {
                mapping.first = source.Trimmed().ToLong();
                anyMapped = true;
                AddPreviewColumn(mapping, widths.WidthOf(mapping.first));
                break;
            }
        }
    }
    // Opened again now that its columns are known; the constructor opened it without any.
    m_previewGrid.OpenLocal(0);
    if (!anyMapped) {
        juxShowError(Owner(), u"You did not map any of the columns", juxString());
        return;
    }
    // Refuses one file column feeding two targets. If CITY and STATE both have 7, the pass for
    // CITY meets STATE, the box names 7 and the import stops. Unmapped entries are skipped, as
    // they would otherwise match one another on -1.
    for (size_t i = 0; i < m_mappings.size(); ++i) {
        if (m_mappings[i].first <= 0) {
            continue;
        }
        for (size_t j = 0; j < m_mappings.size(); ++j) {
            if (j != i && m_mappings[j].first == m_mappings[i].first) {
                juxShowError(Owner(),
                             u"More than one column is mapped to the target column " +
                                 juxString::FromInt(m_mappings[i].first),
                             juxString());
                return;
            }
        }
    }
    if (!m_importType.EqualsNoCase(kCustomers) && !m_importType.EqualsNoCase(kProducts)) {
        return;
    }
    // For customers this asks for first name, last name and address; for products, department
    // name, barcode and product name. The first one missing is reported and the import stops
    // there.
    for (const juxProperty& mapping : m_mappings) {
        if (mapping.second != 0 && mapping.first < 1) {
            juxShowError(Owner(), u"Column [" + mapping.name + u"] was not been mapped", u"Required Column Not Mapped");
            return;
        }
    }
    if (juxAskQuestion(Owner(), u"Are you sure you want to import the selected file?", u"Confirm Import",
                       kQuestionYesNo) != kAnswerYes) {
        return;
    }
    m_cards.ShowCard(kCommitDataCard, 0);
    // A workbook has no delimiter, so the check is skipped for it; for text it guards the
    // character ReadFile is about to take.
    if (m_fileKind == kWorkbookFile || CheckDelimiter()) {
        ReadFile(this);
    }
    m_previewGrid.Repaint();
}

// Called by the reader once per row during the second pass. The row count less one is the index of
// the row just appended, so the cells are written by index and don't depend on the current row.
int Shared_ImportDialog::ImportRow(std::vector<juxString> row) {
    if (IsBlankRow(row)) {
        return 1;
    }
    // Painting is off while the cells of one row are filled and must be switched on again before
    // returning; the blank-row exit comes earlier, so it leaves painting alone.
    m_previewGrid.SetPaintEnabled(0);
    m_previewGrid.AppendRow(0);
    const int64_t added = m_previewGrid.GetRowCount() - 1;
    const int fields = static_cast<int>(row.size());
    for (const juxProperty& mapping : m_mappings) {
        // A row shorter than the mapped column leaves that cell unset: with a mapping of 5 and a
        // row of 3 fields, the row is still added with its other values. The test also keeps the
        // index below within the row.
        if (mapping.first < 1 || mapping.first > fields) {
            continue;
        }
        const juxString& field = row[mapping.first - 1];
        m_previewGrid.SetCellValue(added, mapping.value, field);
        if (mapping.value == kCardNumberKey) {
            juxString shown = field;
            ObfuscateCardNumber(shown);
            m_previewGrid.SetCellValue(added, kShownCardNumberKey, shown);
        }
    }
    m_previewGrid.SetPaintEnabled(1);
    return 1;
}
