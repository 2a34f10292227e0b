/*
 * Couples a preview dialog with the cache recordset that feeds it, so that a report supplies only
 * its columns, rows and heading texts. One flag says the recordset was created and another that it
 * opened. Adding a cache column, opening and appending test them, so after a failed step the later
 * ones do nothing or return false.
 */
#include "reports/generators/juxReportProcedure.h"

namespace {

constexpr const char16_t* kHeaderFace = u"Courier New";

} // namespace

const juxColor juxReportProcedure::kGrey(58, 58, 58);

juxReportProcedure::juxReportProcedure() {
    m_cacheCreated = m_cache.CreateRecordset(m_cacheId) == 1;
}

// Delegating first makes the object count as constructed before a header line is added, so the
// destructor still closes the recordset if one of those lines throws.
juxReportProcedure::juxReportProcedure(const juxString& title, int titleSize,
                                       const std::vector<juxString>& subtitles, int subtitleSize)
    : juxReportProcedure() {
    AddHeaderLine(titleSize, juxString(), title);
    for (const juxString& subtitle : subtitles) {
        AddHeaderLine(subtitleSize, juxString(), subtitle);
    }
    AddSpacer();
}

juxReportProcedure::~juxReportProcedure() {
    if (m_cacheCreated) {
        m_cache.RecordsetClose(m_cacheId);
    }
}

void juxReportProcedure::AddHeaderLine(int size, const juxString& leftText, const juxString& rightText,
                                       const juxColor& color) {
    m_dialog.AddHeaderLine(kHeaderFace, size, leftText, rightText, color, color);
}

void juxReportProcedure::AddColumn(const juxString& key, const juxString& caption, int width, int alignment,
                                   int kind, int summed) {
    m_dialog.AddColumn(key, caption, width, alignment, kind, juxString(), 2, summed);
}

void juxReportProcedure::AddCacheColumn(const juxString& name, int width) {
    if (m_cacheCreated) {
        m_cache.RecordsetAddColumn(m_cacheId, name, width);
    }
}

bool juxReportProcedure::OpenCache() {
    // The creation flag is tested first, so an id that no successful creation filled in is not
    // opened.
    m_cacheOpen = m_cacheCreated && m_cache.RecordsetOpen(m_cacheId, juxString()) == 1;
    return m_cacheOpen;
}

bool juxReportProcedure::AppendRow() {
    return m_cacheOpen && m_cache.RecordsetAddRow(m_cacheId, -1) == 1;
}

void juxReportProcedure::SetValue(const juxString& column, const juxString& value) {
    // Call this only after AppendRow returned true; the flags are not tested here.
    m_cache.RecordsetSetFieldValue(m_cacheId, column, value, -1);
}

void juxReportProcedure::AddFooterLine(const juxString& face, int size, const juxString& leftText,
                                       const juxString& rightText, const juxColor& color) {
    m_dialog.AddFooterLine(face, size, leftText, rightText, color, color);
}

void juxReportProcedure::Show(juxComponent* parent) {
    // Bound also when the cache did not open: the preview then shows its captions and "No Records".
    m_dialog.SetDataSource(&m_cache, m_cacheId);
    m_dialog.Show(parent);
}
