// "Import Customers and Products": brings customers or products into the database from a "|"-delimited
// text file or an old-format .xls workbook (sheet "Sheet1"). The user chooses the import type, picks the
// file, gives for each target column the column of the file that feeds it, previews the rows in an
// editable grid and saves them one by one: customers through InsertImportedCustomer, products through
// InsertInventoryInfo with the department found by name or added. Rows the inserts refuse, product rows
// whose price, cost, quantity or weight is not a number and customer rows whose balance or credit limit
// is not a number or whose date of birth, anniversary or customer-since date is not a date (a header
// line among them, when one of those columns is mapped) are counted and reported (a "Report Preview"
// listing each with its reason); the rows before and after them are saved and nothing is undone. An
// empty date of those three is stored as today's.
//
// Card numbers show masked in the preview; the number itself stays in a hidden column for the save and
// is never shown or exported. The dialog is run with Show and destroyed by its opener.
#pragma once

#include "core/juxProperty.h"
#include "core/juxString.h"
#include "output/import/juxDataImportListener.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCardPanel.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDataChangeHandler.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

#include <vector>

// What the last save did with the preview's rows.
struct ImportRefusal {
    int row = 0;       // the preview row, first row 1
    juxString key;     // SKU and name, or first and last name
    juxString reason;
};
struct ImportResult {
    int taken = 0;
    int refused = 0;
    std::vector<ImportRefusal> refusals;
};

class Shared_ImportDialog : public juxDialog,
                            public juxSelectionHandler,
                            public juxDataImportListener,
                            public juxDataChangeHandler {
  public:
    static constexpr int kImportNowCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kSelectTextFileCommand = 3;
    static constexpr int kSelectExcelFileCommand = 4;
    static constexpr int kSaveCommand = 5;
    static constexpr int kDiscardCommand = 6;
    // The file kinds.
    static constexpr int kTextFile = 0;
    static constexpr int kWorkbookFile = 1;

    // Empty path, no mappings, file kind text.
    Shared_ImportDialog();
    ~Shared_ImportDialog() override;

    // 1000 x 650, centred, titled "Import Customers and Products"; the mapping card shows first.
    void Build(WindowEvent* event) override;
    void HandleAction(ActionEvent* event) override;
    // The type chooser's changes: FillColumnMappings with the chosen value.
    void HandleSelection(SelectionEvent* event) override;
    // Edits of the mapping grid's "Source Column#" cells: the sample value, or why there is none.
    void HandleDataChange(ChangeEvent* event) override;

    // "CUSTOMERS" or "PRODUCTS" (case ignored) rebuild the mappings and the mapping grid; any other type
    // changes nothing.
    void FillColumnMappings(const juxString& importType);
    // "Import Now": checks the mapping, asks, then fills the preview from the file.
    void ImportFile();
    // One row of the file into the preview; a row of blanks only is skipped. Always 1.
    int ImportRow(std::vector<juxString> row) override;
    // Saves every preview row; 1 when the rows were handed to the inserts, 0 when nothing was saved.
    // The counts and the refused rows are in GetImportResult afterwards.
    int SaveToDatabase();
    const ImportResult& GetImportResult() const { return m_result; }

    // The two file choices.
    void SelectTextFile();
    void SelectExcelFile();

    juxComboBox& GetTypeChooser() { return m_typeChooser; }
    juxTable& GetMappingGrid() { return m_mappingGrid; }
    juxTable& GetPreviewGrid() { return m_previewGrid; }
    juxCardPanel& GetCards() { return m_cards; }
    const std::vector<juxProperty>& GetMappings() const { return m_mappings; }
    const std::vector<juxString>& GetSampleValues() const { return m_samples; }
    const juxString& GetImportType() const { return m_importType; }
    int GetFileKind() const { return m_fileKind; }
    int GetColumnCount() const { return m_columnCount; }

    // The preview's columns of the card number: the masked text shown, the number kept hidden.
    static constexpr const char16_t* kCardNumberKey = u"creditcardno";
    static constexpr const char16_t* kShownCardNumberKey = u"creditcardno_shown";

  private:
    void BuildSelectFilePanel();
    void BuildCommitDataPanel();
    void SetUpMappingGrid();
    // The delimiter check of both text-file steps; false after its box.
    bool CheckDelimiter();
    bool IsMapped(const juxProperty& mapping) const;
    // The mappings that feed a column of the preview's rows, in the order of the type's table.
    std::vector<juxProperty> MappedColumns() const;
    void AddPreviewColumn(const juxProperty& mapping, int storeWidth);
    // Every row of the stored file to the listener.
    void ReadFile(juxDataImportListener* listener);
    void SaveProducts();
    void SaveCustomers();
    void Refuse(int64_t row, const juxString& key, const juxString& reason);
    // The refusal report, or the box of all rows taken.
    void ShowImportResult();
    juxNativeWindow Owner();

    int m_fileKind = kTextFile;
    int m_columnCount = 0;
    std::vector<juxString> m_samples;
    juxString m_filePath;
    juxString m_importType;
    std::vector<juxProperty> m_mappings;
    ImportResult m_result;

    juxCardPanel m_cards;
    juxTablePanel m_selectFilePanel;
    juxTablePanel m_commitDataPanel;
    juxComboBox m_typeChooser;
    juxTable m_mappingGrid;
    juxTable m_previewGrid;
    juxLabel m_typeLabel;
    juxLabel m_delimiterLabel;
    juxLabel m_delimiter;
    juxButton m_importButton;
    juxButton m_cancelButton;
    juxButton m_textFileButton;
    juxButton m_excelFileButton;
    juxButton m_saveButton;
    juxButton m_discardButton;
};
