// The one procedure of the previewed reports. A generator builds one juxReportProcedure on its stack,
// gives it its header lines, report columns and cache columns, runs its queries (juxReportQuery) into
// the cache rows, adds its footer lines and shows it; the procedure owns the preview dialog, the
// recordset cache and the cache recordset, so the cache recordset is closed (its file deleted) and the
// cache destroyed on every path out of the generator, also after a failed query or an early return.
//
// Every header line is set in "Courier New"; the colours are dark grey (58, 58, 58) unless given.
#pragma once

#include "core/juxColor.h"
#include "core/juxString.h"
#include "db/juxDbCache.h"
#include "output/reports/juxMasterDetailReportDialog.h"

#include <cstdint>
#include <vector>

class juxComponent;

class juxReportProcedure {
  public:
    static constexpr int kLeft = 0;
    static constexpr int kRight = 2;
    static constexpr int kCentre = 4;
    static constexpr int kSpacerSize = 8;
    static const juxColor kGrey;

    // The dialog with the title line (title at the right, in titleSize points), the lines of
    // subtitles (each at the right, in subtitleSize points) and the 8-point spacer; the cache with its
    // recordset created, not yet open.
    juxReportProcedure(const juxString& title, int titleSize, const std::vector<juxString>& subtitles = {},
                       int subtitleSize = 0);
    // No header line yet, for a report whose title line is not the common one.
    juxReportProcedure();
    // Closes the cache recordset, which deletes its file; the cache and the dialog go after it.
    ~juxReportProcedure();
    juxReportProcedure(const juxReportProcedure&) = delete;
    juxReportProcedure& operator=(const juxReportProcedure&) = delete;

    void AddHeaderLine(int size, const juxString& leftText, const juxString& rightText,
                       const juxColor& color = kGrey);
    void AddSpacer(int size = kSpacerSize) { AddHeaderLine(size, juxString(), juxString()); }
    // A column of the preview, with no mask and two decimals.
    void AddColumn(const juxString& key, const juxString& caption, int width, int alignment, int kind,
                   int summed = 0);
    // A column of the cache recordset, width in characters; only before OpenCache.
    void AddCacheColumn(const juxString& name, int width);
    // Opens the cache recordset once its columns are added; false when it could not be opened (every
    // row appended afterwards fails, and the preview shows none).
    bool OpenCache();
    // Appends a cache row and makes it the one SetValue writes; false when it could not be appended,
    // and the row is then left out.
    bool AppendRow();
    // The value, cut to the column's width, in the row last appended.
    void SetValue(const juxString& column, const juxString& value);
    // A footer line in the face given; both texts in the one colour.
    void AddFooterLine(const juxString& face, int size, const juxString& leftText, const juxString& rightText,
                       const juxColor& color = kGrey);
    // Binds the cache recordset and shows the preview modally over parent; returns when it closes.
    void Show(juxComponent* parent);

    juxMasterDetailReportDialog& Dialog() { return m_dialog; }

  private:
    // Declared first, so destroyed last, after the cache; it reads the cache only while shown.
    juxMasterDetailReportDialog m_dialog;
    juxDbCache m_cache;
    uint32_t m_cacheId = 0;
    bool m_cacheCreated = false;
    bool m_cacheOpen = false;
};
