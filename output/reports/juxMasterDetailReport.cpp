// The master/detail report's data source, totals, mouse and export; drawing is in
// juxMasterDetailReportDraw.cpp.
#include "output/reports/juxMasterDetailReport.h"

#include "db/juxDatabase.h"
#include "output/reports/juxWorkbookExport.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxDrawable.h"

#include <utility>

juxMasterDetailReport::juxMasterDetailReport() {
    m_className = juxString(u"juxMasterDetailReport");
}

juxMasterDetailReport::~juxMasterDetailReport() = default;

// The unnamed first parameter is the face, which is dropped; callers may pass anything there.
void juxMasterDetailReport::AddHeaderLine(const juxString&, int size, const juxString& leftText,
                                          const juxString& rightText, const juxColor& leftColor,
                                          const juxColor& rightColor) {
    // The braces fill Line in the order its fields are declared. Swapping two fields of the same
    // type there, such as the texts or the colours, would still compile and change sides here.
    m_headerLines.push_back({juxString(u"Courier New"), size, leftText, rightText, leftColor, rightColor});
}

// Add the columns before the first drawing: a summed column added once the totals are computed
// keeps its total of 0 until SetDataSource clears the mark.
void juxMasterDetailReport::AddColumn(const juxString& key, const juxString& caption, int width,
                                      int alignment, int kind, const juxString& mask, int decimals,
                                      int summed) {
    Column column;
    column.key = key;
    column.caption = caption;
    column.width = width;
    column.alignment = alignment;
    column.kind = kind;
    column.mask = mask;
    column.decimals = decimals;
    column.summed = summed;
    m_columns.push_back(std::move(column));
}

void juxMasterDetailReport::AddFooterLine(const juxString& face, int size, const juxString& leftText,
                                          const juxString& rightText, const juxColor& leftColor,
                                          const juxColor& rightColor) {
    m_footerLines.push_back({face, size, leftText, rightText, leftColor, rightColor});
}

void juxMasterDetailReport::SetDataSource(juxDatabase* database, uint32_t recordsetId) {
    if (database == nullptr) {
        return;
    }
    m_database = database;
    m_recordsetId = recordsetId;
    m_hasDataSource = 1;
    // Cleared even when the same recordset is bound again, so binding once more is how changed
    // records get summed anew.
    m_totalsComputed = 0;
}

// Asks the database at each call. A failed query counts as 0 rows, which the drawing shows as "No
// Records" and the export reports as nothing to export.
int64_t juxMasterDetailReport::GetRowCount() {
    if (m_hasDataSource == 0) {
        return 0;
    }
    int64_t count = 0;
    if (m_database->RecordsetGetRowCount(m_recordsetId, count) != 1) {
        return 0;
    }
    return count;
}

// Reads from the record the bookmark stands on, so the caller moves the bookmark first. The
// database pointer is not checked here: callers get this far only with a data source bound.
juxString juxMasterDetailReport::ReadValue(const juxString& key) {
    juxString value;
    if (m_database->RecordsetGetFieldValue(m_recordsetId, key, value) != 1) {
        return juxString();
    }
    return value;
}

void juxMasterDetailReport::ComputeTotals() {
    if (m_totalsComputed != 0) {
        return;
    }
    // Marked before any reading, so an empty or unreadable recordset is not summed again at every
    // repaint.
    m_totalsComputed = 1;
    const int64_t rowCount = GetRowCount();
    bool anySummed = false;
    for (Column& column : m_columns) {
        if (column.summed != 0) {
            // A rebound report still holds the former source's sums, so they are zeroed even when
            // there are no rows to add.
            column.total = 0.0;
            anySummed = true;
        }
    }
    if (rowCount < 1 || !anySummed) {
        return;
    }
    for (int64_t row = 0; row < rowCount; ++row) {
        m_database->RecordsetSetBookmark(m_recordsetId, row);
        for (Column& column : m_columns) {
            if (column.summed != 0) {
                column.total += ReadValue(column.key).ToDouble();
            }
        }
    }
}

void juxMasterDetailReport::Paint(juxDrawable* surface, juxRect rect) {
    PaintView(surface, rect, 15, 18, 9, 15);
}

void juxMasterDetailReport::MousePressed(MouseEvent* event) {
    RequestFocus();
    // The rectangle is the one the last screen drawing stored; its coordinates are compared
    // directly with the event's.
    if (event != nullptr && m_exportButton.width > 0 && m_exportButton.height > 0 &&
        m_exportButton.Contains(event->GetX(), event->GetY())) {
        ExportToExcel();
    }
}

void juxMasterDetailReport::ExportToExcel() {
    const int64_t rowCount = GetRowCount();
    // A missing data source also gives 0 rows and ends here, so the reader below never meets a
    // null database.
    if (rowCount <= 0) {
        ShowError(u"No data to export", u"Nothing to export");
        return;
    }
    juxString folder;
    if (!juxWorkbookExport::ChooseFolder(*this, folder)) {
        return;
    }
    std::vector<juxWorkbookExport::Column> columns;
    for (const Column& column : m_columns) {
        columns.push_back({column.caption, column.kind == KindNumber});
    }
    // Raw values: no date formatting, no mask, no rule for a separator.
    juxWorkbookExport exporter(std::move(columns), rowCount, [this](int64_t row, size_t column) {
        // The bookmark moves only for column 0, so each row must be asked from its first column
        // on; starting at another column would read the previous row's values.
        if (column == 0) {
            m_database->RecordsetSetBookmark(m_recordsetId, row);
        }
        return ReadValue(m_columns[column].key);
    });
    exporter.Run(*this, folder, juxWorkbookExport::kReportQuestion);
}
