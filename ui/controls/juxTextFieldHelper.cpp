// The editing engine's kinds and masks, its resets, and the keys that change the text: typing,
// Backspace and Delete. Caret movement and the mouse are in juxTextFieldHelperNavigation.cpp, the
// clipboard in juxTextFieldHelperClipboard.cpp, drawing in juxTextFieldHelperPaint.cpp.
#include "ui/controls/juxTextFieldHelper.h"

#include "core/juxCharacterSteps.h"
#include "core/juxApplication.h"
#include "core/juxClipboard.h"
#include "core/juxUtilities.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>

namespace {

// A mask place that holds no value while it is edited.
constexpr char16_t kEmptyPlace = u'_';

} // namespace

bool juxTextFieldHelper::IsPlace(char16_t maskChar) {
    return maskChar == u'*' || IsDigitPlace(maskChar);
}

// In every mask the letters y, m and d are places, so a mask cannot show them as literals.
bool juxTextFieldHelper::IsDigitPlace(char16_t maskChar) {
    return maskChar == u'#' || maskChar == u'y' || maskChar == u'm' || maskChar == u'd';
}

// Without a platform the defaults stay and every key counts as up, so the editing keys still work,
// only without their Shift and Ctrl variants.
juxTextFieldHelper::HeldKeys juxTextFieldHelper::ReadHeldKeys() {
    HeldKeys held;
    if (platform::Platform* platform = juxGetPlatform()) {
        const platform::KeyState keys = platform->GetKeyState();
        held.shift = keys.shift;
        held.ctrl = keys.ctrl;
        held.leftButton = keys.leftButton;
    }
    return held;
}

// Kinds.

void juxTextFieldHelper::SetMask(const juxString& mask) {
    // The text is not touched here, since the host owns it; it takes the new mask's shape when
    // FormatForMask next runs on it.
    m_kind = kMask;
    m_mask = mask;
}

void juxTextFieldHelper::SetNumeric(int maxDecimals) {
    m_kind = kNumber;
    m_maxDecimals = maxDecimals;
}

void juxTextFieldHelper::SetTelephoneMask() {
    m_kind = kTelephone;
    // The format is written straight into m_mask, so a telephone format changed later takes effect
    // only when this is called again.
    g_theApp().GetTelephoneFormat(m_mask);
}

// Values and resets.

juxString juxTextFieldHelper::FilteredValue(const juxString& text) const {
    // Literals, blanks and the "_" of empty places all drop out. With the telephone kind "(555)
    // 12_-____" gives "55512".
    juxString value;
    for (char16_t ch : text.View()) {
        const bool kept = m_kind == kTelephone ? juxString::IsDigit(ch) : juxString::IsAlphaNumeric(ch);
        if (kept) {
            value += ch;
        }
    }
    return value;
}

void juxTextFieldHelper::FilterValue(juxString& value, juxString& text) {
    // While a mask kind still has an empty mask the text passes through unfiltered.
    if (IsMaskKind() && !m_mask.IsEmpty()) {
        text = FilteredValue(text);
    }
    value = text;
}

// m_selectionEnd and m_anchor keep their old values; with both selection flags cleared,
// DeleteSelection does not look at them.
void juxTextFieldHelper::ResetCaret(const juxString& text) {
    m_caret = text.GetLength();
    m_scrollNeeded = text.IsEmpty() ? 0 : 1;
    ClearSelection();
    m_selectionStart = 0;
}

// m_allSelected is left out on purpose of the callers, which each set it right after. The end of
// -1 lies before the start of 0, so no range counts as selected. Kind and mask survive.
void juxTextFieldHelper::ResetState() {
    m_scrollNeeded = 0;
    m_hitPending = 0;
    m_selecting = 0;
    m_caret = 0;
    m_firstVisible = 0;
    m_lastVisible = 0;
    m_selectionStart = 0;
    m_anchor = 0;
    m_selectionEnd = -1;
}

// The text is not at hand here, so a flag stands for the whole of it and DeleteSelection takes the
// length when it is needed. The caret is then 0, a case KeyBackspace has to handle.
void juxTextFieldHelper::SelectAllOnFocus(juxComponent*) {
    ResetState();
    m_allSelected = 1;
}

void juxTextFieldHelper::ResetOnFocusLost(int) {
    ResetState();
    m_allSelected = 0;
}

// The host may have replaced the text since the last key, so an old caret can lie beyond its end.
void juxTextFieldHelper::ClampCaret(const juxString& text) {
    m_caret = std::clamp(m_caret, 0, text.GetLength());
}

// The mask "(###) ###-####" gives "(___) ___-____".
juxString juxTextFieldHelper::EmptyMask() const {
    juxString empty;
    for (char16_t ch : m_mask.View()) {
        empty += IsPlace(ch) ? kEmptyPlace : ch;
    }
    return empty;
}

// The mask's shape.

void juxTextFieldHelper::FormatForMask(juxString& text) {
    if (!IsMaskKind()) {
        return;
    }
    if (m_mask.IsEmpty()) {
        text = juxString();
        return;
    }
    const int length = m_mask.GetLength();
    // A text of the mask's length only gets its literals rewritten, and is finished if each place
    // holds a digit. Any other character in a place, "_" included, leads to the pouring below,
    // which closes gaps: with "##/##" the text "1_/34" becomes "13/4 ".
    if (text.GetLength() == length) {
        bool allDigits = true;
        for (int i = 0; i < length; ++i) {
            const char16_t place = m_mask.GetAt(i);
            if (!IsPlace(place)) {
                text.SetAt(i, place);
            } else if (!juxString::IsDigit(text.GetAt(i))) {
                allDigits = false;
            }
        }
        if (allDigits) {
            return;
        }
    }
    // Every place takes the value's next character; a place left over is blank, except that the mask
    // kind's "*" shows "_" and the telephone kind's date places "0". Both kinds treat all five place
    // characters as places, so a value typed into one is never overwritten by the mask's letter.
    const juxString value = FilteredValue(text);
    juxString shaped;
    // next advances only when a place takes a character. In the mask kind "##-**" with the value
    // "7" gives "7 -__"; value characters beyond the last place are dropped.
    int next = 0;
    for (int i = 0; i < length; ++i) {
        const char16_t place = m_mask.GetAt(i);
        if (!IsPlace(place)) {
            shaped += place;
        } else if (next < value.GetLength()) {
            shaped += value.GetAt(next++);
        } else if (m_kind == kMask) {
            shaped += place == u'*' ? kEmptyPlace : u' ';
        } else {
            shaped += (place == u'y' || place == u'm' || place == u'd') ? u'0' : u' ';
        }
    }
    text = shaped;
}

// Editing.

void juxTextFieldHelper::DeleteSelection(juxString& text) {
    int start = 0;
    int end = 0;
    // The all-selected flag wins over a range. When nothing is selected, or the range is empty,
    // the method returns before ClearSelection, so on an empty text the flag stays set.
    if (m_allSelected != 0) {
        end = text.GetLength();
    } else if (m_selecting != 0 && m_selectionEnd > m_selectionStart) {
        start = std::max(m_selectionStart, 0);
        end = m_selectionEnd;
    } else {
        return;
    }
    end = std::min(end, text.GetLength());
    if (end <= start) {
        return;
    }
    // A mask text must keep its length, so the range is overwritten and not cut out. Literals in
    // it become "_" too, until FormatForMask writes them back.
    if (IsMaskKind()) {
        for (int i = start; i < end && i < m_mask.GetLength(); ++i) {
            text.SetAt(i, kEmptyPlace);
        }
    } else {
        text = text.Left(start) + text.Mid(end, text.GetLength() - end);
    }
    m_caret = start;
    if (m_caret < m_firstVisible) {
        m_scrollNeeded = 1;
    }
    ClearSelection();
}

void juxTextFieldHelper::InsertAtCaret(juxString& text, char16_t ch) {
    if (m_caret < m_firstVisible) {
        m_caret = m_firstVisible;
    }
    m_caret = std::clamp(m_caret, 0, text.GetLength());
    text.Insert(m_caret, ch);
    ++m_caret;
    // m_lastVisible is only as recent as the last layout, so a caret beyond it asks for a scroll.
    if (m_caret > m_lastVisible) {
        m_scrollNeeded = 1;
    }
    ClearSelection();
}

// Typing overwrites a place and never inserts. With "(###) ###-####", an empty text and the caret
// at 0, typing 5 pads the text to "(___) ___-____", steps over "(" and gives "(5__) ___-____" with
// the caret at 2.
void juxTextFieldHelper::TypeIntoMask(juxString& text, char16_t ch) {
    const int length = m_mask.GetLength();
    if (m_caret >= length) {
        return;
    }
    for (int i = text.GetLength(); i < length; ++i) {
        const char16_t place = m_mask.GetAt(i);
        text += IsPlace(place) ? kEmptyPlace : place;
    }
    while (m_caret < text.GetLength() && !IsPlace(m_mask.GetAt(m_caret))) {
        ++m_caret;
    }
    if (m_caret > m_lastVisible) {
        m_scrollNeeded = 1;
    }
    const char16_t place = m_mask.GetAt(m_caret);
    if (m_caret >= text.GetLength() || !IsPlace(place)) {
        return;
    }
    // A refused character leaves the text alone, but the caret has already moved past any
    // literals.
    if (IsDigitPlace(place) && !juxString::IsDigit(ch)) {
        return;
    }
    text.SetAt(m_caret, ch);
    ++m_caret;
    ClearSelection();
}

// A refused character simply returns, without telling the caller, so KeyTyped and a paste can feed
// in anything.
void juxTextFieldHelper::InsertByKind(juxString& text, char16_t ch) {
    switch (m_kind) {
    case kNumber: {
        // Signs and group separators are refused as well.
        if (!juxString::IsDigit(ch) && ch != u'.') {
            return;
        }
        const int point = text.Find(u".", 0, 1);
        // A whole number (no decimals) takes no point: the digit rule below lets one decimal past.
        if (ch == u'.' && (point >= 0 || m_maxDecimals == 0)) {
            return;
        }
        // Only digits behind the point are limited. With two decimals allowed, "12.34" refuses a
        // digit at caret 3 to 5 but takes one at caret 0 to 2, as in "125.34".
        if (ch != u'.' && point >= 0 && m_caret > point) {
            const int after = text.GetLength() - point - 1;
            if (after > 0 && after >= m_maxDecimals) {
                return;
            }
        }
        InsertAtCaret(text, ch);
        return;
    }
    case kEmail: {
        const bool allowed = juxString::IsAlphaNumeric(ch) || ch == u'_' || ch == u'.' || ch == u'@';
        if (!allowed || (ch == u'@' && text.Find(u"@", 0, 1) >= 0)) {
            return;
        }
        if (ch == u'.' && (m_caret == 0 || text.GetAt(m_caret - 1) == u'.' || text.GetAt(m_caret) == u'.')) {
            return;
        }
        InsertAtCaret(text, ch);
        return;
    }
    case kMask:
    case kTelephone:
        TypeIntoMask(text, ch);
        return;
    default:
        InsertAtCaret(text, ch);
        return;
    }
}

int juxTextFieldHelper::KeyTyped(juxString& text, int character, juxComponent*) {
    ClampCaret(text);
    // The range is tested before the cast, which would otherwise cut a larger code down to a
    // different character.
    if (character <= 0 || character > 0xFFFF || IsTextInputChar(static_cast<char16_t>(character)) == 0) {
        return 0;
    }
    const char16_t ch = static_cast<char16_t>(character);
    const HeldKeys held = ReadHeldKeys();
    if (held.ctrl && (ch == u'C' || ch == u'c')) {
        if (!text.IsEmpty()) {
            CopyTextToClipboard(text);
        }
        return 0;
    }
    if (held.ctrl && (ch == u'V' || ch == u'v')) {
        Paste(text);
        // This overrides the caret position that Paste left behind the inserted text.
        m_caret = 0;
        return 1;
    }
    // The selection goes first, so the kind's rules judge the remaining text: with "12.5" all
    // selected, a new "." is accepted. It is also gone when the character is then refused, hence
    // the 1 in either case.
    DeleteSelection(text);
    InsertByKind(text, ch);
    return 1;
}

int juxTextFieldHelper::KeyBackspace(juxString& text, juxComponent*) {
    ClampCaret(text);
    const juxString before = text;
    // The caret is also 0 right after the focus came, with everything selected, so a selection
    // must be removed here too.
    if (m_caret == 0 || text.IsEmpty()) {
        DeleteSelection(text);
        m_caret = 0;
        // A mask keeps its length, so a blanked selection is told by the text itself.
        return text == before ? 0 : 1;
    }
    DeleteSelection(text);
    if (text.GetLength() != before.GetLength()) {
        return 1;
    }
    // The caret counts char16_t units and one character can take two of them, so the start is
    // looked up and not taken as caret minus one.
    if (!IsMaskKind()) {
        const int start = juxCharacterStartBefore(text.View(), m_caret);
        text = text.Left(start) + text.Mid(m_caret, text.GetLength() - m_caret);
        m_caret = start;
    } else {
        // The text may be longer than the mask, and the caret is about to index the mask.
        m_caret = std::min(m_caret, m_mask.GetLength());
        if (m_caret == 0) {
            return text == before ? 0 : 1;
        }
        --m_caret;
        // Literals are stepped over to the place before them: in "(555) 1__-____" with the caret
        // at 6, index 3 is blanked, giving "(55_) 1__-____". A literal at index 0 ends the search
        // and stays.
        while (m_caret > 0 && !IsPlace(m_mask.GetAt(m_caret))) {
            --m_caret;
        }
        if (IsPlace(m_mask.GetAt(m_caret)) && m_caret < text.GetLength()) {
            text.SetAt(m_caret, kEmptyPlace);
        }
    }
    if (m_firstVisible > 0) {
        --m_firstVisible;
    }
    ClearSelection();
    return 1;
}

int juxTextFieldHelper::KeyDelete(juxString& text, juxComponent*) {
    ClampCaret(text);
    const int length = text.GetLength();
    DeleteSelection(text);
    // Only a text without a mask can get shorter, and then removing the selection was all there
    // was to do.
    if (text.GetLength() != length) {
        return 1;
    }
    if (!IsMaskKind()) {
        const int end = juxCharacterEndAfter(text.View(), m_caret);
        text = text.Left(m_caret) + text.Mid(end, text.GetLength() - end);
    } else {
        // Wherever the caret stands, and with or without a selection, a mask field loses its whole
        // value; caret and view return to the start with it.
        text = EmptyMask();
        m_caret = 0;
        m_firstVisible = 0;
    }
    ClearSelection();
    return 1;
}
