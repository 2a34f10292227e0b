// The mail-merge letters on paper: one print job for the first, the current or every row of the bound
// recordset, each letter on its own pages inside the report printer's margins.
#include "output/mail/juxMailMerge.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "db/juxDatabase.h"
#include "output/print/juxPrinter.h"
#include "platform/files/Win32File.h"

void juxMailMerge::PrintFirstLetter() {
    PrintLetters(Letters::First);
}

void juxMailMerge::PrintCurrentLetter() {
    PrintLetters(Letters::Current);
}

void juxMailMerge::PrintAllLetters() {
    PrintLetters(Letters::All);
}

void juxMailMerge::PrintLetters(Letters letters) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (!m_recordsetBound || !HasLetterFile() || database == nullptr) {
        return;
    }
    // An empty name: the print dialog chooses the printer.
    juxPrinter printer;
    if (!printer.Open(juxString()) || !printer.StartJob()) {
        return;
    }
    if (letters == Letters::Current) {
        // The row stays where the preview has it; a recordset without rows has no letter.
        int64_t rows = 0;
        if (database->RecordsetGetRowCount(m_recordsetId, rows) == 1 && rows > 0) {
            PrintLetter(printer);
        }
    } else if (database->RecordsetMoveFirst(m_recordsetId) == 1) {
        bool printing = PrintLetter(printer);
        while (letters == Letters::All && printing && database->RecordsetMoveNext(m_recordsetId) == 1) {
            printing = PrintLetter(printer);
        }
    }
    printer.EndJob();
}

bool juxMailMerge::PrintLetter(juxPrinter& printer) {
    // Letters print only while the station's marker file is there; its content is not read.
    const juxString marker = juxFile::GetProgramsDrive() + kMarkerFolder + u"/" + kMarkerFile;
    Win32File markerFile;
    if (!markerFile.OpenReadOnly(marker.ToUtf8(), Win32File::MissingFile::Expected)) {
        return true;
    }
    PrinterRecord record;
    juxApplication::GetReportPrinter(record);
    const Values values = ReadValues(Missing::Empty);
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);

    // The upper block on the first page only; the sender block and the letter lines on every page, the
    // lines running on from page to page. A later page that takes no line ends the letter, so a page
    // too small for one line cannot make the job endless.
    size_t nextLine = 0;
    bool firstPage = true;
    do {
        if (!printer.StartPage()) {
            return false;
        }
        printer.SetFont(fontName, juxApplication::GetDefaultFontSize(), 0, 0, 0);
        juxRect area;
        printer.GetPageRect(area, static_cast<int>(record.leftMargin), static_cast<int>(record.topMargin),
                            static_cast<int>(record.rightMargin), static_cast<int>(record.bottomMargin));
        const size_t drawnTo = DrawLetterPage(printer, area, values, firstPage, nextLine);
        printer.EndPage();
        if (drawnTo == nextLine && !firstPage) {
            break;
        }
        nextLine = drawnTo;
        firstPage = false;
    } while (nextLine < m_letterLines.size());
    return true;
}
