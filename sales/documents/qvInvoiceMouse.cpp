// The invoice document's pointer: presses record a button, its action happens on release while the
// pointer is still on it; the line scroll buttons repeat while held; the right press opens the cell
// editor's menu; the wheel scrolls the grid; the payments button opens the payment screen.
#include "sales/documents/qvInvoice.h"

#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "platform/window/WindowTypes.h"
#include "sales/documents/qvInvoiceListener.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxTimerManager.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The editable cells of a line, as the last paint placed them, each with its edit column key.
struct CellArea {
    // Refers to the rectangle inside the line instead of copying it, so a CellArea must not be
    // used once its line is gone.
    const juxRect& rect;
    const char16_t* key;
};
// One table serves painting positions and edit columns alike, so that finding the edited cell and
// entering a cell by a press agree on which keys exist.
std::array<CellArea, 5> EditableCells(const qvInvoice::Line& line) {
    return {{{line.skuRect, u"SKU"},
             {line.descriptionRect, u"DESCRIPTION"},
             {line.quantityRect, u"QUANTITY"},
             {line.priceRect, u"PRICE"},
             {line.discountRect, u"DISCOUNT"}}};
}

} // namespace

// Looks only through the visible window, since a line scrolled out of it may still hold the
// rectangle of an earlier paint. The window can reach past the list right after a removal, which
// the null check covers. Gives -1 when no row is hit.
int qvInvoice::VisibleLineAt(int x, int y) const {
    for (int index = std::max(m_firstVisibleLine, 0); index <= m_lastVisibleLine; ++index) {
        const Line* line = FindLine(index);
        if (line != nullptr && line->rowRect.Contains(x, y)) {
            return index;
        }
    }
    return -1;
}

// Null when nothing is selected or the edit column is not one of the editable cells, so callers
// test it before use.
const juxRect* qvInvoice::EditedCellRect() const {
    const Line* line = FindLine(m_selectedLine);
    if (line == nullptr) {
        return nullptr;
    }
    for (const CellArea& cell : EditableCells(*line)) {
        if (m_editColumn.EqualsNoCase(cell.key)) {
            // The address is that of the line's own rectangle, not of the temporary table, so it
            // remains good after the return for as long as the line exists.
            return &cell.rect;
        }
    }
    return nullptr;
}

// Sorts a press by area, and the first area that matches ends the search: headers, totals, grid,
// then the buttons beside them. Row, scan and line scroll buttons are only recorded here for
// MouseReleased, while the payments and paging buttons act at once.
void qvInvoice::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    // A further press into the cell entered places the caret. Any other press leaves the cell, wherever it
    // lands (another part of the line, below the lines, the headers, the totals), so that the next press
    // into a cell enters it and selects its text: a caret left in a selected price would make "1.79"
    // typed after it run on behind the old digits.
    const juxRect* edited = EditedCellRect();
    // Has to be worked out before LeaveCell and RequestFocus, which change the very state it
    // tests.
    const bool furtherPress =
        IsFocused() != 0 && IsCellEntered() && edited != nullptr && edited->Contains(x, y);
    LeaveCell();
    RequestFocus();
    // Forgets a button from an earlier press, so that a release after a press on no button cannot
    // repeat its action.
    m_pressedButtonKey = juxString::FromChar(kNoButtonMarker);
    const Layout& l = m_layout;
    if (l.columnHeaderRow.Contains(x, y)) {
        return;
    }
    if (l.totalsArea.Contains(x, y)) {
        if (l.paymentsButton.Contains(x, y)) {
            OpenPayments();
        }
        return;
    }
    if (l.grid.Contains(x, y)) {
        if (m_lines.empty()) {
            return;
        }
        const int index = VisibleLineAt(x, y);
        if (index < 0) {
            return;
        }
        // Committed before the selection moves, while m_selectedLine still names the line that was
        // being edited.
        CommitCell();
        m_selectedLine = index;
        const Line* line = FindLine(index);
        if (line == nullptr) {
            return;
        }
        // On a document that cannot be edited the row buttons do not react, but a press still
        // selects the line and its cell.
        if (m_editable) {
            const struct {
                const juxRect& rect;
                const char16_t* key;
            } buttons[] = {{line->lookupButtonRect, u"SKULOOKUP"},
                           {line->minusButtonRect, u"SUBQTY"},
                           {line->plusButtonRect, u"ADDQTY"},
                           {line->deleteButtonRect, u"DELETEITEM"},
                           {line->editButtonRect, u"EDITITEM"}};
            for (const auto& button : buttons) {
                if (button.rect.Contains(x, y)) {
                    m_pressedButtonKey = juxString(button.key);
                    // The index is kept so that the release acts on the row that was pressed, even
                    // if the pointer has moved to the same button of another row.
                    m_pressedLine = index;
                    Repaint();
                    return;
                }
            }
        }
        for (const CellArea& cell : EditableCells(*line)) {
            if (cell.rect.Contains(x, y)) {
                // Leaving the SKU column can run the host's check and remove the line the cell
                // refers to, so nothing of the cell or line is read after this call.
                SetEditColumn(juxString(cell.key));
                if (!furtherPress && IsNumberCell(m_editColumn)) {
                    // As in every number field: typing replaces the text the cell holds.
                    m_cellEditor.SelectAllOnFocus(this);
                } else {
                    // A text cell, or a further press into the entered cell, gets the caret where
                    // the pointer is.
                    m_cellEditor.MousePress(juxPoint(x, y), 0, this);
                }
                // Undoes the LeaveCell above for this cell, so the next press inside it counts as
                // a further one.
                MarkCellEntered();
                break;
            }
        }
        Repaint();
        return;
    }
    if (l.lineUpButton.Contains(x, y) || l.lineDownButton.Contains(x, y)) {
        m_pressedButtonKey = juxString(l.lineUpButton.Contains(x, y) ? u"INVSCROLLUP" : u"INVSCROLLDN");
        // TimerTick scrolls while the button is held, and MouseReleased stops the timer and
        // scrolls once more. A click shorter than the interval therefore moves the view by one
        // line.
        juxGetTimerManager().AddTimer(this, kAutoRepeatTimerId, kAutoRepeatIntervalMs);
        Repaint();
        return;
    }
    // The paging buttons borrow the key handlers with Ctrl held down, so that button and keyboard
    // share one way of moving.
    KeyEvent withCtrl;
    withCtrl.SetCtrlDown(1);
    if (l.pageUpButton.Contains(x, y)) {
        KeyPageUp(&withCtrl);
    } else if (l.pageDownButton.Contains(x, y)) {
        KeyPageDown(&withCtrl);
    } else if (l.topButton.Contains(x, y)) {
        KeyHome(&withCtrl);
    } else if (l.bottomButton.Contains(x, y)) {
        KeyEnd(&withCtrl);
    } else if (m_editable) {
        const struct {
            const juxRect& rect;
            const char16_t* key;
        } scans[] = {{l.scanSkuButton, u"SCANSKU"},
                     {l.scanManufacturerButton, u"SCANMANCODE"},
                     {l.scanVendorButton, u"SCANVENDCODE"}};
        for (const auto& scan : scans) {
            if (scan.rect.Contains(x, y)) {
                m_pressedButtonKey = juxString(scan.key);
                Repaint();
                return;
            }
        }
    }
}

// Stops the repeat, forgets the pressed button and then carries out its action. The position is
// asked for anew instead of being taken from the event, which is not used.
void qvInvoice::MouseReleased(MouseEvent*) {
    if (m_pressedButtonKey.IsEmpty()) {
        return;
    }
    int x = 0;
    int y = 0;
    GetMousePosition(x, y);
    juxGetTimerManager().KillTimer(this, kAutoRepeatTimerId);
    // The key and row are copied and the members cleared before anything runs: an action can open
    // a dialog or call the host, and a further release or timer tick during it must not find the
    // button still pressed.
    const juxString key = m_pressedButtonKey;
    const int lineIndex = m_pressedLine;
    m_pressedButtonKey = juxString();
    m_pressedLine = -1;
    Repaint();
    // The line scroll buttons act on release wherever the pointer is.
    if (key == u"INVSCROLLUP") {
        if (m_firstVisibleLine > 0) {
            ShowFrom(m_firstVisibleLine - 1);
            Repaint();
        }
        return;
    }
    if (key == u"INVSCROLLDN") {
        // Stops when the end is in view: with 20 lines and a last visible line of 19 nothing
        // moves.
        if (m_lastVisibleLine < GetLineCount() - 1) {
            ShowFrom(m_firstVisibleLine + 1);
            Repaint();
        }
        return;
    }
    if (!m_editable) {
        return;
    }
    // Both are called without sorting the key first; the two sets of keys do not overlap, so at
    // most one of them acts.
    ReleaseRowButton(key, lineIndex, x, y);
    ReleaseScanButton(key, x, y);
}

// Carries out the button pressed in a row, provided the pointer is still on that button of that
// row. Each action that waits for the user or the host checks afterwards that the line still
// exists, and tells the listener as its last step.
void qvInvoice::ReleaseRowButton(const juxString& key, int lineIndex, int x, int y) {
    Line* line = FindLine(lineIndex);
    if (line == nullptr) {
        return;
    }
    // A copy, because the line's own number may be overwritten or deleted before the listener is
    // told which item lost quantity.
    const juxString itemBefore = line->itemNumber;
    if (key == u"SKULOOKUP" && line->lookupButtonRect.Contains(x, y) && m_listener != nullptr) {
        // Starts out empty rather than from the line, since the host supplies every value, the
        // part number included.
        ItemValues picked;
        const int found = m_listener->SkuLookup(
            picked.itemNumber, picked.sku, picked.partNumber, picked.description, picked.quantity,
            picked.unitPrice, picked.wholesalePrice, picked.lastCost, picked.taxCode, picked.taxRatePercent,
            picked.discountPercent, picked.itemOptions, picked.optionsPrice, picked.serviceFlag,
            picked.lineDate, picked.employeeNumber);
        // The host may have changed the document while the user picked.
        if (found && HoldsLine(line)) {
            picked.WriteTo(*line);
            RecalculateTotals();
            Repaint();
            m_modified = 1;
            QuantityChanged(picked.itemNumber, itemBefore);
        }
    } else if ((key == u"ADDQTY" && line->plusButtonRect.Contains(x, y)) ||
               (key == u"SUBQTY" && line->minusButtonRect.Contains(x, y))) {
        const int64_t quantity = line->quantity.ToLong();
        // Minus stops at zero: 1 becomes 0, and a further press returns before the document is
        // marked as modified. Plus has no such limit.
        if (key == u"SUBQTY" && quantity <= 0) {
            return;
        }
        line->quantity = juxString::FromInt64(key == u"ADDQTY" ? quantity + 1 : quantity - 1);
        m_modified = 1;
        RecalculateTotals();
        Repaint();
        QuantityChanged(itemBefore);
    } else if (key == u"DELETEITEM" && line->deleteButtonRect.Contains(x, y)) {
        const juxString question = TranslateLabel(u"Delete item") + u"?";
        // The line is erased only after a yes, and only if it is still in the list, because the
        // document may have changed while the question was open.
        if (AskQuestion(question, TranslateLabel(u"Confirm delete"), kQuestionYesNo) != kAnswerYes ||
            !HoldsLine(line)) {
            return;
        }
        // The selection is left as it is: painting and the handlers check it.
        m_lines.erase(std::find_if(m_lines.begin(), m_lines.end(),
                                   [line](const std::unique_ptr<Line>& each) { return each.get() == line; }));
        m_modified = 1;
        RecalculateTotals();
        Repaint();
        QuantityChanged(itemBefore);
    } else if (key == u"EDITITEM" && line->editButtonRect.Contains(x, y) && m_listener != nullptr) {
        // The host edits a copy that starts with the line's values, so a cancelled edit leaves the
        // line as it was. The part number is not offered and stays.
        ItemValues values = ItemValues::Of(*line);
        const int confirmed = m_listener->EditItem(
            values.sku, values.itemNumber, values.description, values.quantity, values.unitPrice,
            values.wholesalePrice, values.lastCost, values.taxCode, values.taxRatePercent,
            values.discountPercent, values.itemOptions, values.optionsPrice, values.serviceFlag,
            values.lineDate, values.employeeNumber);
        if (confirmed && HoldsLine(line)) {
            values.WriteTo(*line);
            // The item has been settled in the edit, so a SKU typed before it needs no further
            // check.
            line->skuEdited = 0;
            RecalculateTotals();
            Repaint();
            m_modified = 1;
            QuantityChanged(values.itemNumber, itemBefore);
        }
    }
}

// Asks the host for a scanned item and adds it as a new line. The pressed key and the pointer must
// name the same button, so moving off it before the release cancels the scan.
void qvInvoice::ReleaseScanButton(const juxString& key, int x, int y) {
    using Scan = int (qvInvoiceListener::*)(juxString&, juxString&, juxString&, juxString&, juxString&,
                                            juxString&, juxString&, juxString&, juxString&, double&, double&,
                                            juxString&, double&, int&, juxString&, juxString&);
    // The three scan methods share one signature, so a member pointer next to each button lets a
    // single loop serve them all. The types and their order must match the listener's
    // declarations.
    const struct {
        const juxRect& rect;
        const char16_t* key;
        Scan scan;
    } scans[] = {{m_layout.scanSkuButton, u"SCANSKU", &qvInvoiceListener::ScanSku},
                 {m_layout.scanManufacturerButton, u"SCANMANCODE", &qvInvoiceListener::ScanManufacturerCode},
                 {m_layout.scanVendorButton, u"SCANVENDCODE", &qvInvoiceListener::ScanVendorCode}};
    for (const auto& each : scans) {
        if (key != each.key || !each.rect.Contains(x, y) || m_listener == nullptr) {
            continue;
        }
        ItemValues v;
        if ((m_listener->*each.scan)(v.itemNumber, v.sku, v.partNumber, v.description, v.quantity,
                                     v.unitPrice, v.wholesalePrice, v.lastCost, v.taxCode, v.taxRatePercent,
                                     v.discountPercent, v.itemOptions, v.optionsPrice, v.serviceFlag,
                                     v.lineDate, v.employeeNumber)) {
            // Added without a status and with selection on, which brings the end of the list into
            // view. AddLine may refuse a blank item after a blank last line, and its answer is not
            // looked at here.
            AddLine(v.itemNumber, v.sku, v.partNumber, v.description, v.quantity, v.unitPrice,
                    v.wholesalePrice, v.lastCost, v.taxCode, v.taxRatePercent, v.discountPercent,
                    v.itemOptions, v.optionsPrice, v.serviceFlag, v.lineDate, v.employeeNumber, juxString(),
                    1);
            m_modified = 1;
            QuantityChanged(v.itemNumber);
        }
        Repaint();
    }
}

// Moves one line per tick while the pointer is on the held scroll button. Moving off it pauses the
// scrolling but leaves the timer running, so it goes on when the pointer returns; only the release
// ends it.
void qvInvoice::TimerTick(int timerId) {
    if (timerId != kAutoRepeatTimerId) {
        return;
    }
    int x = 0;
    int y = 0;
    GetMousePosition(x, y);
    if (m_pressedButtonKey == u"INVSCROLLUP" && m_layout.lineUpButton.Contains(x, y)) {
        if (m_firstVisibleLine > 0) {
            ShowFrom(m_firstVisibleLine - 1);
            Repaint();
        }
    } else if (m_pressedButtonKey == u"INVSCROLLDN" && m_layout.lineDownButton.Contains(x, y) &&
               m_lastVisibleLine < GetLineCount() - 1) {
        ShowFrom(m_firstVisibleLine + 1);
        Repaint();
    }
}

// Selects the line under the pointer and opens the editor's menu for its SKU or description. Other
// cells are selected as a row but get no menu.
void qvInvoice::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    // As with the left button, a press outside the entered cell leaves it.
    if (const juxRect* edited = EditedCellRect();
        edited == nullptr || !edited->Contains(event->GetX(), event->GetY())) {
        LeaveCell();
    }
    if (!m_layout.grid.Contains(event->GetX(), event->GetY()) || m_lines.empty()) {
        return;
    }
    const int index = VisibleLineAt(event->GetX(), event->GetY());
    if (index < 0) {
        return;
    }
    CommitCell();
    m_selectedLine = index;
    Line* line = FindLine(index);
    if (line == nullptr) {
        return;
    }
    const int x = event->GetX();
    // The row is already known, so only the horizontal position decides the cell; both edges count
    // as inside. Where the two cells share an edge the SKU wins.
    const bool onSku = x >= line->skuRect.x && x <= line->skuRect.GetRight();
    const bool onDescription = x >= line->descriptionRect.x && x <= line->descriptionRect.GetRight();
    if (onSku || onDescription) {
        SetEditColumn(juxString(onSku ? u"SKU" : u"DESCRIPTION"));
        Repaint();
        // SetEditColumn may have run the SKU check and with it the host, so the line is tested
        // before a reference into it is taken.
        if (m_editable && HoldsLine(line)) {
            juxString& field = onSku ? line->sku : line->description;
            // The menu runs its own loop: it edits a copy, which goes back only into a line still held.
            juxString text = field;
            const int changed =
                m_cellEditor.ShowContextMenu(juxPoint(event->GetScreenX(), event->GetScreenY()), text);
            if (changed && HoldsLine(line)) {
                // Compared before the field is overwritten. A change of case alone is stored but
                // does not ask the host again.
                const bool skuChanged = onSku && !text.EqualsNoCase(field);
                field = text;
                if (skuChanged) {
                    // Has to be set first, as CheckSku passes over a SKU that is not marked as
                    // edited.
                    line->skuEdited = 1;
                    // The index is looked up afresh, since lines may have been added or removed
                    // while the menu was open. The line was just found to be held, so the search
                    // succeeds.
                    CheckSku(static_cast<int>(std::find_if(m_lines.begin(), m_lines.end(),
                                                           [line](const std::unique_ptr<Line>& each) {
                                                               return each.get() == line;
                                                           }) -
                                              m_lines.begin()),
                             juxString(u"SKU"));
                }
            }
        }
    }
    Repaint();
}

void qvInvoice::MouseWheel(MouseEvent* event) {
    if (event == nullptr || !m_layout.grid.Contains(event->GetX(), event->GetY())) {
        return;
    }
    // Devices may report less than a full notch, so the rest is carried over: two halves scroll
    // one line on the second event. Division and remainder both keep the sign, so this works the
    // same in either direction.
    m_wheelRemainder += event->GetWheelDelta();
    const int notches = m_wheelRemainder / platform::WheelNotch;
    m_wheelRemainder %= platform::WheelNotch;
    if (notches != 0) {
        // Text being typed is stored before its cell scrolls away; movement short of a notch does
        // not disturb it.
        CommitCell();
    }
    if (notches < 0) {
        // Toward the user: the view moves down, the last visible line first.
        const int last = std::min(m_lastVisibleLine - notches, GetLineCount() - 1);
        // With a window of 0 to 9, 20 lines, 10 rows and two notches down, the last line becomes
        // 11 and the view starts at 2. A list shorter than the window would give a negative start
        // and stays at 0.
        ShowFrom(std::max(last - m_pageRows + 1, 0));
    } else {
        ShowFrom(std::max(m_firstVisibleLine - notches, 0));
    }
    Repaint();
}

// Updates the footer's payment text alone; the caller recalculates the totals and repaints.
void qvInvoice::ReloadPayment(const juxString& invoiceNumber) {
    // Customer "0": the invoice alone chooses the payments.
    double paid = 0.0;
    juxLoadPayments(u"0", invoiceNumber, paid);
    m_footer.payment = juxString::FromDouble(paid, 2);
}

void qvInvoice::OpenPayments() {
    if (m_listener == nullptr) {
        ShowError(u"Listener not set!", juxString());
        return;
    }
    const juxString number = m_listener->GetInvoiceNumber();
    // Payments are looked up by invoice number, so the screen does not open before the invoice has
    // a positive one.
    if (number.ToLong() <= 0) {
        ShowError(u"Invoice# not set!", juxString());
        return;
    }
    const juxString customer = m_listener->GetCustomerNumber();
    double subtotal = 0.0;
    double tax = 0.0;
    double discount = 0.0;
    double total = 0.0;
    GetTotals(subtotal, tax, discount, total);
    ReloadPayment(number);
    juxScreenArguments arguments;
    arguments.number = customer;
    // The payment screen gets the customer as its first number and the invoice as its second;
    // swapping them would address the wrong records.
    arguments.secondNumber = number;
    arguments.amount = juxString::FromDouble(total, 2);
    juxOpenScreen(kPaymentScreen, this, arguments);
    // Read a second time because payments may have been entered on the screen; the totals come
    // after it so that they use the new amount.
    ReloadPayment(number);
    RecalculateTotals();
    Repaint();
}
