// The invoice document's keys: moving the selection and the view, walking the editable cells with Tab,
// and editing the edited cell in place through the cell editor, the number cells kept numbers.
#include "sales/documents/qvInvoice.h"

#include "core/juxClipboard.h"
#include "core/juxDateTime.h"
#include "core/juxUtilities.h"
#include "sales/documents/juxNumberCellTyping.h"
#include "ui/window/KeyEvent.h"

#include <algorithm>
#include <array>

namespace {

// The editable cells in Tab order.
constexpr std::array<const char16_t*, 5> kCellKeys = {u"SKU", u"DESCRIPTION", u"QUANTITY", u"PRICE",
                                                      u"DISCOUNT"};

// The index returned here is also the position in the field table of EditedText and the step base
// of KeyTab, so -1 means the column is not one that can be edited. Case is ignored: "price" gives
// 3.
int CellIndexOf(const juxString& key) {
    for (size_t i = 0; i < kCellKeys.size(); ++i) {
        if (key.EqualsNoCase(kCellKeys[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

bool qvInvoice::IsNumberCell(const juxString& key) {
    return key.EqualsNoCase(u"QUANTITY") || key.EqualsNoCase(u"PRICE") || key.EqualsNoCase(u"DISCOUNT");
}

// The step works on copies of the cell editor and the text, and both are copied back only if the
// step answers nonzero and the result still passes the number check. A refused key therefore
// leaves the caret, the selection and the text as they were, and the caller sees 0.
int qvInvoice::EditNumberCell(juxString& text,
                              const std::function<int(juxTextFieldHelper&, juxString&)>& step) {
    juxTextFieldHelper editor = m_cellEditor;
    juxString edited = text;
    // Only the price may carry a minus, and only in front; quantity and discount refuse it. The
    // discount shares the price's number of decimals.
    const juxCellMinus minus =
        m_editColumn.EqualsNoCase(u"PRICE") ? juxCellMinus::InFront : juxCellMinus::Refused;
    const int decimals = m_editColumn.EqualsNoCase(u"QUANTITY") ? kQuantityCellDecimals : kPriceCellDecimals;
    const int answer = step(editor, edited);
    if (answer == 0 || !juxIsNumberCellText(edited, minus, decimals)) {
        return 0;
    }
    m_cellEditor = editor;
    text = edited;
    return answer;
}

// Gives a pointer into the selected line itself, so writing through it changes the document at
// once. Null means that no line is selected or that the edit column is not an editable cell;
// callers test for it before they edit.
juxString* qvInvoice::EditedText() {
    Line* line = FindLine(m_selectedLine);
    if (line == nullptr) {
        return nullptr;
    }
    // The order must match kCellKeys, because the index found there picks the field here: "PRICE"
    // is 3 and gives unitPrice. A new cell has to be added to both lists at the same place.
    juxString* fields[] = {&line->sku, &line->description, &line->quantity, &line->unitPrice,
                           &line->discountPercent};
    const int cell = CellIndexOf(m_editColumn);
    return cell < 0 ? nullptr : fields[cell];
}

// To be called after the text has changed, since the totals are recalculated from what the line
// holds now. Any edit stamps the line with today's date and marks the document modified.
void qvInvoice::CellChanged(Line& line) {
    GetTodayDate(line.lineDate);
    if (m_editColumn.EqualsNoCase(u"SKU")) {
        line.skuEdited = 1;
    }
    m_modified = 1;
    if (m_editColumn.EqualsNoCase(u"PRICE")) {
        line.priceTyped = 1;
    }
    if (IsNumberCell(m_editColumn)) {
        RecalculateTotals();
    }
    // Comes after the totals, so they already include the new quantity when the item is reported.
    if (m_editColumn.EqualsNoCase(u"QUANTITY")) {
        QuantityChanged(line.itemNumber);
    }
}

void qvInvoice::ShowSelectedAtBottom() {
    if (m_selectedLine > m_lastVisibleLine) {
        m_lastVisibleLine = m_selectedLine;
        m_firstVisibleLine = std::max(m_selectedLine - m_pageRows + 1, 0);
    }
}

void qvInvoice::KeyUp(KeyEvent*) {
    if (m_selectedLine <= 0) {
        return;
    }
    // The cell is committed while m_selectedLine still names the line being left; the other line
    // moves keep the same order.
    CommitCell();
    --m_selectedLine;
    m_firstVisibleLine = std::min(m_firstVisibleLine, m_selectedLine);
    Repaint();
}

void qvInvoice::KeyDown(KeyEvent*) {
    // With no lines the right side is -1, so a selection of 0 or -1 also stops here.
    if (m_selectedLine >= GetLineCount() - 1) {
        return;
    }
    CommitCell();
    ++m_selectedLine;
    ShowSelectedAtBottom();
    Repaint();
}

void qvInvoice::KeyPageUp(KeyEvent*) {
    if (m_selectedLine <= 0) {
        return;
    }
    CommitCell();
    m_selectedLine = std::max(m_selectedLine - m_pageRows, 0);
    m_firstVisibleLine = std::min(m_firstVisibleLine, m_selectedLine);
    Repaint();
}

void qvInvoice::KeyPageDown(KeyEvent*) {
    if (m_selectedLine >= GetLineCount() - 1) {
        return;
    }
    CommitCell();
    m_selectedLine = std::min(m_selectedLine + m_pageRows, GetLineCount() - 1);
    ShowSelectedAtBottom();
    Repaint();
}

void qvInvoice::KeyHome(KeyEvent* event) {
    if (event != nullptr && event->IsCtrlDown()) {
        if (m_selectedLine > 0) {
            CommitCell();
            m_selectedLine = 0;
            m_firstVisibleLine = 0;
            Repaint();
        }
        // Ctrl+Home ends here even when the first line is already selected, so it never moves the
        // caret inside the cell.
        return;
    }
    if (juxString* text = EditedText(); text != nullptr && m_cellEditor.KeyHome(*text, this)) {
        Repaint();
    }
}

void qvInvoice::KeyEnd(KeyEvent* event) {
    if (event != nullptr && event->IsCtrlDown()) {
        if (m_selectedLine < GetLineCount() - 1) {
            CommitCell();
            m_selectedLine = GetLineCount() - 1;
            ShowSelectedAtBottom();
            Repaint();
        }
        return;
    }
    if (juxString* text = EditedText(); text != nullptr && m_cellEditor.KeyEnd(*text, this)) {
        Repaint();
    }
}

void qvInvoice::KeyLeft(KeyEvent*) {
    // Moving the caret changes no text, so a repaint is enough and CellChanged is not called.
    if (juxString* text = EditedText(); m_editable && text != nullptr && m_cellEditor.KeyLeft(*text, this)) {
        Repaint();
    }
}

void qvInvoice::KeyRight(KeyEvent*) {
    if (juxString* text = EditedText(); m_editable && text != nullptr && m_cellEditor.KeyRight(*text, this)) {
        Repaint();
    }
}

void qvInvoice::KeyInsert(KeyEvent*) {
    juxString* text = EditedText();
    if (!m_editable || text == nullptr) {
        return;
    }
    // Shift+Insert pastes: a pasted SKU must be resolved like a typed one, a number stay a number.
    const juxString before = *text;
    // The editor is a parameter so that one step serves both kinds of cell: EditNumberCell passes
    // its trial copy, the text cells pass m_cellEditor itself.
    const auto insert = [this](juxTextFieldHelper& editor, juxString& edited) {
        return editor.KeyInsert(edited, this);
    };
    if (IsNumberCell(m_editColumn) ? EditNumberCell(*text, insert) : insert(m_cellEditor, *text)) {
        // The editor can answer nonzero with the text unchanged. Comparing keeps such a key from
        // stamping the date, marking the document modified or flagging the SKU as edited.
        if (*text != before) {
            CellChanged(*FindLine(m_selectedLine));
        }
        Repaint();
    }
}

void qvInvoice::KeyTyped(KeyEvent* event) {
    juxString* text = EditedText();
    if (event == nullptr || !m_editable || text == nullptr) {
        return;
    }
    const int character = event->GetKeyCode();
    if (!IsTextInputChar(static_cast<char16_t>(character))) {
        return;
    }
    // Filled only on Ctrl+V, so a non-empty string below means a paste. With an empty clipboard a
    // text cell passes the key on to the editor. Number cells do not use this string; their editor
    // receives the key itself.
    juxString clipboard;
    if (event->IsCtrlDown() && (character == u'V' || character == u'v')) {
        GetTextFromClipboard(clipboard);
    }
    // FindLine cannot give null here, because EditedText has just returned a field of that same
    // line.
    Line& line = *FindLine(m_selectedLine);
    if (IsNumberCell(m_editColumn)) {
        // Only the clipboard's Ctrl+C and Ctrl+V act with Ctrl held: Ctrl+A and the like type nothing.
        const bool clipboardKey =
            character == u'C' || character == u'c' || character == u'V' || character == u'v';
        const auto type = [this, character](juxTextFieldHelper& editor, juxString& edited) {
            return editor.KeyTyped(edited, character, this);
        };
        // The Ctrl test stands first, so a refused combination never reaches the editor. Either
        // refusal returns before CellChanged, leaving the line and the totals alone.
        if ((event->IsCtrlDown() && !clipboardKey) || !EditNumberCell(*text, type)) {
            return;
        }
    } else if (!clipboard.IsEmpty()) {
        // A paste into the SKU or the description replaces the whole cell.
        *text = clipboard;
        // The caret belonged to the replaced text, so it is set again from the new one.
        m_cellEditor.ResetCaret(*text);
    } else if (!m_cellEditor.KeyTyped(*text, character, this)) {
        return;
    }
    CellChanged(line);
    Repaint();
}

void qvInvoice::KeyBackspace(KeyEvent*) {
    juxString* text = EditedText();
    if (m_editable && text != nullptr && m_cellEditor.KeyBackspace(*text, this)) {
        CellChanged(*FindLine(m_selectedLine));
        Repaint();
    }
}

void qvInvoice::KeyDelete(KeyEvent*) {
    juxString* text = EditedText();
    if (m_editable && text != nullptr && m_cellEditor.KeyDelete(*text, this)) {
        CellChanged(*FindLine(m_selectedLine));
        Repaint();
    }
}

// Tab past the last cell goes on to the first cell of the next line, and Shift+Tab before the
// first cell to the last cell of the previous one. On the last or first line KeyDown or KeyUp
// returns early, so the walk wraps within that line.
int qvInvoice::KeyTab(KeyEvent* event) {
    const int cell = CellIndexOf(m_editColumn);
    if (FindLine(m_selectedLine) == nullptr || cell < 0) {
        return 1;
    }
    const bool back = event != nullptr && event->IsShiftDown();
    const int last = static_cast<int>(kCellKeys.size()) - 1;
    if (!back && cell == last) {
        SetEditColumn(juxString(kCellKeys[0]));
        KeyDown(event);
    } else if (back && cell == 0) {
        SetEditColumn(juxString(kCellKeys[static_cast<size_t>(last)]));
        KeyUp(event);
    } else {
        // From QUANTITY, index 2, Tab gives 3, PRICE, and Shift+Tab gives 1, DESCRIPTION. The two
        // branches above have taken both ends, so the index stays in range.
        SetEditColumn(juxString(kCellKeys[static_cast<size_t>(cell + (back ? -1 : 1))]));
    }
    // The text is looked up only now, because both the column and the selected line may have
    // changed.
    if (juxString* text = EditedText(); text != nullptr) {
        MarkCellEntered();
        if (IsNumberCell(m_editColumn)) {
            // As in every number field: typing replaces the text the cell holds.
            m_cellEditor.SelectAllOnFocus(this);
        } else {
            m_cellEditor.ResetCaret(*text);
        }
    }
    Repaint();
    return 1;
}
