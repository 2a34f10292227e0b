/*
 * Keeps the sheets in one vector and hands the file work to the reader and writer functions. Cell
 * writes meet in Store, which checks the sheet index and the limits before a sheet is touched. The
 * last error is set on failure and not cleared by a later success, so read it only after a false.
 */
#include "platform/workbook/Workbook.h"

#include "platform/workbook/BiffWorkbookWriter.h"
#include "platform/workbook/CompoundFileWriter.h"
#include "platform/workbook/BiffWorkbookReader.h"

namespace platform {

void Workbook::New() {
    m_sheets.clear();
    m_sheets.emplace_back(kFirstSheetName);
}

bool Workbook::Load(const std::string& path) {
    // Read into a separate workbook, which meets the reader's need for an empty one and lets a
    // failed read be dropped without touching m_sheets.
    Workbook loaded;
    std::string error;
    if (!ReadWorkbookFile(path, loaded, error)) {
        m_lastError = "Load: " + error;
        return false;
    }
    m_sheets = std::move(loaded.m_sheets);
    return true;
}

bool Workbook::SaveAs(const std::string& path) {
    std::string error;
    std::string stream;
    // The stream is complete in memory before the path is used; if building it fails, the file
    // writer is not called.
    if (!BuildWorkbookStream(*this, stream, error) ||
        !WriteCompoundFile(path, kWorkbookStreamName, stream, error)) {
        m_lastError = "SaveAs: " + error;
        return false;
    }
    return true;
}

std::string Workbook::GetSheetName(int index) const {
    const WorkbookSheet* sheet = GetSheet(index);
    return sheet ? sheet->GetName() : std::string();
}

int Workbook::FindSheet(std::string_view name) const {
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        // An exact comparison of bytes: "sheet1" does not find "Sheet1".
        if (m_sheets[i].GetName() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const WorkbookSheet* Workbook::GetSheet(int index) const {
    return index >= 0 && index < GetSheetCount() ? &m_sheets[index] : nullptr;
}

WorkbookSheet* Workbook::GetMutableSheet(int index) {
    // Points into the vector, so the pointer must not be kept across AddSheet, New or Load.
    return index >= 0 && index < GetSheetCount() ? &m_sheets[index] : nullptr;
}

bool Workbook::SetText(int sheet, int row, int column, std::u16string text) {
    WorkbookCell cell;
    cell.kind = CellKind::WideText;
    cell.wideText = std::move(text);
    return Store("SetText", sheet, row, column, std::move(cell));
}

bool Workbook::SetNumber(int sheet, int row, int column, double value) {
    WorkbookCell cell;
    cell.kind = CellKind::Number;
    cell.number = value;
    return Store("SetNumber", sheet, row, column, std::move(cell));
}

int Workbook::AddSheet(std::string name) {
    // Names are not checked for duplicates; FindSheet then gives the earlier sheet.
    m_sheets.emplace_back(std::move(name));
    return GetSheetCount() - 1;
}

bool Workbook::SetCell(int sheet, int row, int column, WorkbookCell cell) {
    return Store("SetCell", sheet, row, column, std::move(cell));
}

bool Workbook::Store(const char* operation, int sheet, int row, int column, WorkbookCell cell) {
    WorkbookSheet* target = GetMutableSheet(sheet);
    if (!target) {
        m_lastError = std::string(operation) + ": no such sheet";
        return false;
    }
    // Row 65535 and column 255 are the last accepted.
    if (!IsWithinLimits(row, column)) {
        m_lastError = std::string(operation) + ": the cell lies beyond 65536 rows or 256 columns";
        return false;
    }
    target->SetCell(row, column, std::move(cell));
    return true;
}

} // namespace platform
