/*
 * Opens the file with freexl, turns away a file that is unreadable or password-protected before
 * any sheet is touched, then copies the sheets one after another into the workbook. A single
 * freexl handle is shared by all the steps, and it also remembers which sheet is active, so sheets
 * are read strictly in turn. The first freexl call that fails ends the whole read: its code
 * becomes the error text and false travels up to the caller.
 */
#include "platform/workbook/FreexlWorkbookReader.h"

#include "platform/workbook/Workbook.h"

#include <freexl.h>

#include <algorithm>
#include <string>

namespace platform {

namespace {

// Owns a freexl handle; freexl asks for freexl_close even after a failed open.
class FreexlHandle {
  public:
    FreexlHandle() = default;
    FreexlHandle(const FreexlHandle&) = delete;
    FreexlHandle& operator=(const FreexlHandle&) = delete;
    ~FreexlHandle() {
        // The handle is still null when freexl_open gave none, and then there is nothing to close.
        if (m_handle) {
            freexl_close(m_handle);
        }
    }
    // freexl_open writes the handle straight into the member. Nothing closes a handle already
    // held, so use this for one open per object.
    const void** Out() { return &m_handle; }
    const void* Get() const { return m_handle; }

  private:
    const void* m_handle = nullptr;
};

std::string FreexlReason(const char* what, int code) {
    return std::string(what) + " (freexl " + std::to_string(code) + ")";
}

bool ReadSheet(const void* handle, unsigned short index, Workbook& workbook, std::string& error) {
    const char* name = nullptr;
    int rc = freexl_get_worksheet_name(handle, index, &name);
    if (rc != FREEXL_OK) {
        error = FreexlReason("a sheet name cannot be read", rc);
        return false;
    }
    // Added before the sheet is selected, so a failure further down leaves this sheet in the
    // workbook, named but incomplete.
    const int sheet = workbook.AddSheet(name ? name : "");
    // The dimensions and cell values below are asked of the active sheet, not of an index, so the
    // selection must come first.
    rc = freexl_select_active_worksheet(handle, index);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (rc == FREEXL_OK) {
        rc = freexl_worksheet_dimensions(handle, &rows, &columns);
    }
    if (rc != FREEXL_OK) {
        error = FreexlReason("a sheet cannot be read", rc);
        return false;
    }
    // Cut while still unsigned: a huge declared count converted to int first could turn negative
    // and skip the whole sheet.
    const int rowCount = static_cast<int>(std::min<unsigned int>(rows, Workbook::kMaxRows));
    const int columnCount = std::min<int>(columns, Workbook::kMaxColumns);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            FreeXL_CellValue value{};
            rc = freexl_get_cell_value(handle, static_cast<unsigned int>(row),
                                       static_cast<unsigned short>(column), &value);
            if (rc != FREEXL_OK) {
                error = FreexlReason("a cell cannot be read", rc);
                return false;
            }
            WorkbookCell cell;
            switch (value.type) {
            case FREEXL_CELL_INT:
                cell.kind = CellKind::Integer;
                cell.integer = value.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                cell.kind = CellKind::Number;
                cell.number = value.value.double_value;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                cell.kind = CellKind::NarrowText;
                // Copied into the cell's own string, so the text outlives the handle.
                cell.narrowText = value.value.text_value ? value.value.text_value : "";
                break;
            default:
                // Goes on to the next column without storing, so an empty cell gets no entry in
                // the sheet's map.
                continue;
            }
            workbook.SetCell(sheet, row, column, std::move(cell));
        }
    }
    // Keeps trailing empty rows and columns: with 10 declared rows and the last value at index 6,
    // SetCell alone would count 7.
    workbook.GetMutableSheet(sheet)->ExtendCounts(rowCount, columnCount);
    return true;
}

} // namespace

bool ReadWorkbookFile(const std::string& path, Workbook& workbook, std::string& error) {
    if (path.empty()) {
        error = "no path";
        return false;
    }
    // Declared ahead of the open so that each return below closes the handle.
    FreexlHandle handle;
    int rc = freexl_open(path.c_str(), handle.Out());
    // freexl can give up on a damaged stream with FREEXL_OK and no handle.
    if (rc == FREEXL_OK && !handle.Get()) {
        rc = FREEXL_CRAFTED_FILE;
    }
    if (rc != FREEXL_OK) {
        error = FreexlReason(
            rc == FREEXL_FILE_NOT_FOUND ? "the file cannot be opened" : "not a readable .xls workbook", rc);
        return false;
    }
    unsigned int info = 0;
    rc = freexl_get_info(handle.Get(), FREEXL_BIFF_PASSWORD, &info);
    if (rc != FREEXL_OK) {
        error = FreexlReason("the workbook cannot be read", rc);
        return false;
    }
    if (info == FREEXL_BIFF_OBFUSCATED) {
        error = "the workbook is protected by a password";
        return false;
    }
    unsigned int sheetCount = 0;
    rc = freexl_get_info(handle.Get(), FREEXL_BIFF_SHEET_COUNT, &sheetCount);
    if (rc != FREEXL_OK) {
        error = FreexlReason("the sheets cannot be counted", rc);
        return false;
    }
    // The second bound protects the cast: index 65536 would wrap to 0 and read the first sheet
    // again.
    for (unsigned int i = 0; i < sheetCount && i <= 0xFFFF; ++i) {
        if (!ReadSheet(handle.Get(), static_cast<unsigned short>(i), workbook, error)) {
            return false;
        }
    }
    return true;
}

} // namespace platform
