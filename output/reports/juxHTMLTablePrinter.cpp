// The table printer's document: the spool file and its records, the columns and the page-header rows.
#include "output/reports/juxHTMLTablePrinter.h"

#include "core/juxApplication.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace {

// The process's spool counter: it numbers the spool files of one run.
int32_t g_nextSpoolNumber = 1;

// Whether a name is taken by anything (a file, a folder, a link even when it leads nowhere).
bool NameIsTaken(const juxString& path) {
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::symlink_status(std::filesystem::path(path.ToUtf8()), error);
    return status.type() != std::filesystem::file_type::not_found &&
           status.type() != std::filesystem::file_type::none;
}

} // namespace

juxHTMLTablePrinter::juxHTMLTablePrinter() {
    m_className = juxString(u"juxHTMLTablePrinter");
}

juxHTMLTablePrinter::~juxHTMLTablePrinter() {
    Reset();
}

int32_t juxHTMLTablePrinter::GetNextSpoolNumber() {
    return g_nextSpoolNumber;
}

bool juxHTMLTablePrinter::OpenSpoolFile(const juxString& title) {
    Reset();
    m_title = title;
    const juxString folder = g_theApp().GetApplicationFolder() + u"/reports";
    juxFile::CreateFolder(folder);
    // Created exclusively: two instances of the program share the folder, and each must spool into a
    // file of its own. A name another holds is passed over; any other failure ends the attempt.
    for (int64_t number = g_nextSpoolNumber; number <= std::numeric_limits<int32_t>::max(); ++number) {
        const juxString path = folder + u"/Report" + juxString::FromInt64(number) + u".rpt";
        if (m_spoolFile.Create(path, true)) {
            m_spoolPath = path;
            m_spoolOpen = 1;
            g_nextSpoolNumber =
                static_cast<int32_t>(std::min<int64_t>(number + 1, std::numeric_limits<int32_t>::max()));
            return true;
        }
        if (!NameIsTaken(path)) {
            break;
        }
    }
    return false;
}

void juxHTMLTablePrinter::Reset() {
    if (m_spoolOpen) {
        m_spoolFile.Close();
        juxFile::Delete(m_spoolPath);
    }
    m_spoolPath = juxString();
    m_spoolOpen = 0;
    m_recordCount = 0;
    m_lineCount = 0;
    m_readPosition = 0;
    ForgetFont();
    m_headerColumns.clear();
    m_bodyColumns.clear();
    m_headerRows.clear();
}

void juxHTMLTablePrinter::AddHeaderColumn(int32_t weight) {
    if (m_spoolOpen) {
        m_headerColumns.push_back(Column{juxString(), weight, 0});
    }
}

void juxHTMLTablePrinter::AddBodyColumn(const juxString& caption, int32_t weight) {
    if (m_spoolOpen) {
        m_bodyColumns.push_back(Column{caption, weight, 0});
    }
}

juxTablePrinterEntry juxHTMLTablePrinter::MakeCell(const juxString& text, int32_t firstColumn, int32_t span,
                                                   int32_t alignment, const juxString& face, int32_t size,
                                                   int32_t bold, int32_t italic) {
    juxTablePrinterEntry cell;
    cell.kind = juxTablePrinterEntry::kCell;
    cell.text = text;
    cell.firstColumn = firstColumn;
    cell.span = span;
    cell.alignment = alignment;
    cell.face = face;
    cell.size = size;
    cell.bold = bold != 0 ? 1 : 0;
    cell.italic = italic != 0 ? 1 : 0;
    return cell;
}

void juxHTMLTablePrinter::AddHeaderCell(const juxString& text, int32_t firstColumn, int32_t span,
                                        int32_t alignment, const juxString& face, int32_t size, int32_t bold,
                                        int32_t italic) {
    if (m_spoolOpen && !text.IsEmpty()) {
        m_headerRows.push_back(MakeCell(text, firstColumn, span, alignment, face, size, bold, italic));
    }
}

void juxHTMLTablePrinter::EndHeaderRow() {
    if (m_spoolOpen) {
        m_headerRows.push_back(juxTablePrinterEntry());
    }
}

void juxHTMLTablePrinter::AddCell(const juxString& text, int32_t firstColumn, int32_t span, int32_t alignment,
                                  const juxString& face, int32_t size, int32_t bold, int32_t italic) {
    if (m_spoolOpen && !text.IsEmpty() &&
        WriteRecord(MakeCell(text, firstColumn, span, alignment, face, size, bold, italic))) {
        ++m_recordCount;
    }
}

void juxHTMLTablePrinter::EndRow() {
    if (m_spoolOpen && WriteRecord(juxTablePrinterEntry())) {
        ++m_recordCount;
        ++m_lineCount;
    }
}

bool juxHTMLTablePrinter::WriteRecord(const juxTablePrinterEntry& entry) {
    if (m_recordCount == std::numeric_limits<int32_t>::max()) {
        return false;
    }
    // At the place of the next record, not at the end of the file: a write that failed half-way leaves
    // bytes that the next record overwrites, so record i always lies at i x 292.
    const juxTablePrinterEntry::Record record = entry.Encode();
    return m_spoolFile.Seek(static_cast<int64_t>(m_recordCount) * juxTablePrinterEntry::kRecordBytes) &&
           m_spoolFile.Write(record.data(), static_cast<uint32_t>(record.size()));
}

bool juxHTMLTablePrinter::ReadRecord(int32_t index, juxTablePrinterEntry& entry) {
    juxTablePrinterEntry::Record record{};
    return m_spoolFile.Seek(static_cast<int64_t>(index) * juxTablePrinterEntry::kRecordBytes) &&
           m_spoolFile.Read(record.data(), static_cast<uint32_t>(record.size())) &&
           juxTablePrinterEntry::Decode(record, entry);
}
