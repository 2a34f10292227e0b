/*
 * Wraps one in-memory workbook so that callers use juxString and sheet names, while the workbook
 * takes UTF-8 paths and sheet indexes. Cell and count calls first turn the name into an index
 * through FindSheet and pass it on unchecked, leaving the workbook to turn down an unknown sheet.
 * Loading, saving and cell writing also fill m_lastError when they fail, from the workbook's own
 * message or through Fail. No success clears that text, so it is current only straight after one
 * of those calls answers false.
 */
#include "output/reports/juxExcel.h"

#include "platform/workbook/Workbook.h"

juxExcel::juxExcel() : m_workbook(std::make_unique<platform::Workbook>()) {}

// Defined here, where Workbook is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
juxExcel::~juxExcel() = default;

bool juxExcel::New() {
    m_workbook->New();
    return true;
}

bool juxExcel::Load(const juxString& path) {
    return RunOnFile(u"Load", path, &platform::Workbook::Load);
}

bool juxExcel::SaveAs(const juxString& path) {
    return RunOnFile(u"SaveAs", path, &platform::Workbook::SaveAs);
}

bool juxExcel::RunOnFile(const char16_t* operation, const juxString& path,
                         bool (platform::Workbook::*run)(const std::string&)) {
    // The empty path is caught before the workbook is called; the text then reads, for example,
    // "Load: no path".
    if (path.IsEmpty()) {
        return Fail(operation, u"no path");
    }
    if (!((*m_workbook).*run)(path.ToUtf8())) {
        m_lastError = Utf8ToWide(m_workbook->GetLastError());
        return false;
    }
    return true;
}

int juxExcel::FindSheet(const juxString& sheet) const {
    return m_workbook->FindSheet(sheet.ToUtf8());
}

int juxExcel::GetRowCount(const juxString& sheet) const {
    const platform::WorkbookSheet* found = m_workbook->GetSheet(FindSheet(sheet));
    return found ? found->GetRowCount() : 0;
}

int juxExcel::GetColumnCount(const juxString& sheet) const {
    const platform::WorkbookSheet* found = m_workbook->GetSheet(FindSheet(sheet));
    return found ? found->GetColumnCount() : 0;
}

bool juxExcel::SetText(const juxString& sheet, int row, int column, const juxString& text) {
    if (!m_workbook->SetText(FindSheet(sheet), row, column, text.Str())) {
        m_lastError = Utf8ToWide(m_workbook->GetLastError());
        return false;
    }
    return true;
}

bool juxExcel::SetNumber(const juxString& sheet, int row, int column, double value) {
    if (!m_workbook->SetNumber(FindSheet(sheet), row, column, value)) {
        m_lastError = Utf8ToWide(m_workbook->GetLastError());
        return false;
    }
    return true;
}

juxString& juxExcel::GetSheetName(juxString& name, int index) const {
    name.AssignUtf8(m_workbook->GetSheetName(index));
    return name;
}

juxString& juxExcel::GetCellText(juxString& text, const juxString& sheet, int row, int column) const {
    // Emptied first, so that each early return below hands back the empty text and not the
    // caller's old one.
    text = u"";
    const platform::WorkbookSheet* found = m_workbook->GetSheet(FindSheet(sheet));
    if (!found || !platform::Workbook::IsWithinLimits(row, column)) {
        return text;
    }
    const platform::WorkbookCell* cell = found->FindCell(row, column);
    if (!cell) {
        return text;
    }
    switch (cell->kind) {
    case platform::CellKind::Integer:
        text = juxString::FromLong(cell->integer);
        break;
    case platform::CellKind::Number:
        text = juxString::FromDouble(cell->number, 5);
        break;
    case platform::CellKind::NarrowText:
        text.AssignUtf8(cell->narrowText);
        break;
    case platform::CellKind::WideText:
        text = juxString(cell->wideText);
        break;
    }
    return text;
}

bool juxExcel::GetCellNumber(const juxString& sheet, int row, int column, double& value) const {
    const platform::WorkbookSheet* found = m_workbook->GetSheet(FindSheet(sheet));
    if (!found || !platform::Workbook::IsWithinLimits(row, column)) {
        return false;
    }
    const platform::WorkbookCell* cell = found->FindCell(row, column);
    // An Integer cell is turned down too, although GetCellText shows it as text.
    if (!cell || cell->kind != platform::CellKind::Number) {
        return false;
    }
    value = cell->number;
    return true;
}

bool juxExcel::Fail(const char16_t* operation, const char16_t* reason) {
    m_lastError = operation;
    m_lastError += u": ";
    m_lastError += reason;
    return false;
}
