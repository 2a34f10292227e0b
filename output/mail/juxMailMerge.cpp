// The mail-merge component: its recordset and columns, the row keys, the preview and the letter page
// layout that the preview and the print share.
#include "output/mail/juxMailMerge.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxDatabase.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

// The page's text lines: inset 20 from the area's sides and bottom; a line is drawn only when it ends
// on or above the bottom row.
class LetterPage {
  public:
    LetterPage(juxDrawable& surface, const juxRect& area)
        : m_surface(surface), m_x(area.x + 20), m_width(area.width - 40), m_bottom(area.GetBottom() - 20),
          m_lineHeight(surface.GetTextHeight(u"AAA")) {}

    int X() const { return m_x; }
    int Width() const { return m_width; }
    int Bottom() const { return m_bottom; }
    int LineHeight() const { return m_lineHeight; }

    bool Draw(int y, const juxString& text, int alignment) {
        if (y + m_lineHeight - 1 > m_bottom) {
            return false;
        }
        m_surface.DrawText(text, juxRect(m_x, y, m_width, m_lineHeight), alignment, 1, 1);
        return true;
    }

  private:
    juxDrawable& m_surface;
    int m_x;
    int m_width;
    int m_bottom;
    int m_lineHeight;
};

void SelectDefaultFont(juxDrawable& surface) {
    juxString name;
    juxApplication::GetDefaultFontName(name);
    surface.SetFont(name, juxApplication::GetDefaultFontSize(), 0, 0, 0);
}

} // namespace

juxMailMerge::juxMailMerge() {
    m_className = u"juxMailMerge";
}

juxMailMerge::~juxMailMerge() = default;

bool juxMailMerge::SetRecordset(uint32_t recordsetId) {
    m_recordsetId = recordsetId;
    m_recordsetBound = 1;
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        database->RecordsetMoveFirst(m_recordsetId);
    }
    return true;
}

void juxMailMerge::SetNameColumn(const juxString& column) {
    m_columns[kName] = column;
}
void juxMailMerge::SetFirstNameColumn(const juxString& column) {
    m_columns[kFirstName] = column;
}
void juxMailMerge::SetLastNameColumn(const juxString& column) {
    m_columns[kLastName] = column;
}
void juxMailMerge::SetStreetColumn(const juxString& column) {
    m_columns[kStreet] = column;
}
void juxMailMerge::SetCityColumn(const juxString& column) {
    m_columns[kCity] = column;
}
void juxMailMerge::SetStateColumn(const juxString& column) {
    m_columns[kState] = column;
}
void juxMailMerge::SetZipcodeColumn(const juxString& column) {
    m_columns[kZipcode] = column;
}
void juxMailMerge::SetTelephoneColumn(const juxString& column) {
    m_columns[kTelephone] = column;
}
void juxMailMerge::SetFaxColumn(const juxString& column) {
    m_columns[kFax] = column;
}
void juxMailMerge::SetEmailColumn(const juxString& column) {
    m_columns[kEmail] = column;
}

void juxMailMerge::SetSender(const juxString& firstLine, const juxString& contact,
                             const juxString& addressLine1, const juxString& addressLine2,
                             const juxString& telephone, const juxString& fax, const juxString& email) {
    m_sender = {firstLine, contact, addressLine1, addressLine2, telephone, fax, email};
}

juxMailMerge::Values juxMailMerge::ReadValues(Missing missing) {
    Values values;
    juxDatabase* database = m_recordsetBound ? g_theApp().GetDatabase() : nullptr;
    for (int i = 0; i < kValueCount; ++i) {
        if (database != nullptr && !m_columns[i].IsEmpty()) {
            database->RecordsetGetFieldValue(m_recordsetId, m_columns[i], values[i]);
        } else if (missing == Missing::Placeholder) {
            values[i] = kTags[i];
        }
    }
    return values;
}

// ---- Row keys ----------------------------------------------------------------------------------------

void juxMailMerge::MoveRow(int (juxDatabase::*move)(uint32_t)) {
    if (!m_recordsetBound) {
        return;
    }
    // A move that fails leaves the row where it was; the preview repaints either way.
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        (database->*move)(m_recordsetId);
    }
    Repaint();
}

void juxMailMerge::MousePressed(MouseEvent*) {
    RequestFocus();
}
void juxMailMerge::MouseDoubleClicked(MouseEvent*) {
    RequestFocus();
}
void juxMailMerge::KeyUp(KeyEvent*) {
    MoveRow(&juxDatabase::RecordsetMovePrev);
}
void juxMailMerge::KeyPageUp(KeyEvent*) {
    MoveRow(&juxDatabase::RecordsetMovePrev);
}
void juxMailMerge::KeyDown(KeyEvent*) {
    MoveRow(&juxDatabase::RecordsetMoveNext);
}
void juxMailMerge::KeyPageDown(KeyEvent*) {
    MoveRow(&juxDatabase::RecordsetMoveNext);
}
void juxMailMerge::KeyHome(KeyEvent*) {
    MoveRow(&juxDatabase::RecordsetMoveFirst);
}
void juxMailMerge::KeyEnd(KeyEvent*) {
    MoveRow(&juxDatabase::RecordsetMoveLast);
}

void juxMailMerge::SetFirstVisibleRow(int64_t row) {
    if (row >= 0 && row < GetRowCount()) {
        Repaint();
    }
}

// ---- Preview and page layout -------------------------------------------------------------------------

void juxMailMerge::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || GetWidth() == 0 || GetHeight() == 0) {
        return;
    }
    surface->FillDefaultBackground(rect);
    const juxRect area(rect.x + 4, rect.y + 4, rect.width - 4, rect.height - 4);
    SelectDefaultFont(*surface);
    surface->SetTextColor(juxDefaultTextColor());
    surface->FillDefaultBackground(area);
    const Values values = ReadValues(Missing::Placeholder);
    DrawLetterPage(*surface, area, values, true, 0);
    surface->DrawBorder(rect, 1);
}

size_t juxMailMerge::DrawLetterPage(juxDrawable& surface, const juxRect& area, const Values& values,
                                    bool upperBlock, size_t firstLine) {
    LetterPage page(surface, area);
    const int lineHeight = page.LineHeight();
    int y = area.y + 20;
    if (upperBlock) {
        const Values& v = values;
        juxString today;
        GetTodayDate(today);
        if (page.Draw(y, TranslateLabel(u"Date: ") + FormatStoredDate(today), 0)) {
            y += lineHeight;
        }
        // The empty lines below the date and below the block are kept whether or not lines fitted.
        y += lineHeight;
        const juxString lines[] = {
            TranslateLabel(u"Dear ") + v[kFirstName] + u" " + v[kLastName] + u",",
            v[kStreet],
            v[kCity] + u"," + v[kState] + u" " + v[kZipcode],
            TranslateLabel(u"Telephone: ") + v[kTelephone] + TranslateLabel(u", Fax: ") + v[kFax],
            v[kEmail],
        };
        for (const juxString& line : lines) {
            if (page.Draw(y, line, 0)) {
                y += lineHeight;
            }
        }
        y += lineHeight;
    }

    // The sender block, bottom line first, each line one line height above the one before.
    const juxString senderLines[] = {
        TranslateLabel(u"Email: ") + m_sender[kSenderEmail],
        TranslateLabel(u"Telephone: ") + m_sender[kSenderTelephone] + TranslateLabel(u", Fax: ") +
            m_sender[kSenderFax],
        m_sender[kAddressLine2],
        m_sender[kAddressLine1],
        TranslateLabel(u"Contact: ") + m_sender[kContact],
        m_sender[kSenderFirstLine],
    };
    int senderTop = page.Bottom() - lineHeight;
    for (const juxString& line : senderLines) {
        page.Draw(senderTop, line, 2);
        senderTop -= lineHeight;
    }
    const int highestSenderTop = senderTop + lineHeight;
    return DrawLetterLines(surface, page.X(), y, page.Width(), highestSenderTop - y, values, firstLine);
}
