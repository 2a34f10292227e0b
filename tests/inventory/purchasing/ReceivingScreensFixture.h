// Steps that drive the received-shipments screen and its received-item dialog as a user does, over the
// receiving fixture.
#pragma once

#include "inventory/purchasing/Shared_PurchaseOrderItemSelectionDialog.h"
#include "inventory/purchasing/Shared_ReceivedItemDialog.h"
#include "inventory/purchasing/Shared_VendorDueInvoices.h"
#include "output/reports/juxMasterDetailReportDialog.h"
#include "tests/inventory/purchasing/ReceivingFixture.h"
#include "tests/output/reports/PreviewLines.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"

#include <functional>
#include <string>
#include <vector>

class ReceivingScreensTest : public ReceivingTest {
  protected:
    // What the user enters in the received-item dialog; with pickFromOrder the order line of that SKU's
    // product is picked instead of the SKU typed.
    struct ItemEntry {
        const char16_t* sku;
        const char16_t* quantity;
        const char16_t* cost;
        const char16_t* part = u"";
        const char16_t* order = u"";
        bool pickFromOrder = false;
    };

    // Select Vendor, then the vendor's row double-clicked in the vendor list.
    void ChooseVendor(Shared_ReceivedInventory& screen, const juxString& vendor) {
        Step([this, &screen] { ClickControl(P(), screen, screen.GetSelectVendorButton()); });
        Step([this, vendor] {
            auto* vendors = FindOpenDialog<Shared_VendorSetup>(P());
            ASSERT_NE(vendors, nullptr);
            juxTable& grid = vendors->GetList().GetGrid();
            DoubleClickRowOf(*vendors, grid, u"identitysupplierno", vendor);
        });
    }
    // Select Shipment Date, the day picked on the calendar, OK.
    void ChooseDate(Shared_ReceivedInventory& screen, int year, int month, int day) {
        Step([this, &screen] {
            ClickControl(P(), screen, screen.GetButton(Shared_ReceivedInventory::kSelectCommand));
        });
        Step([this, year, month, day] {
            auto* calendar = FindOpenDialog<juxCalendarDialog>(P());
            ASSERT_NE(calendar, nullptr);
            PickCalendarDate(P(), *calendar, calendar->GetCalendar(), year, month, day);
            P().Then([this, calendar] { LeaveDialog(P(), *calendar, DialogExit::Ok); });
        });
    }
    void ChooseTerm(Shared_ReceivedInventory& screen, const juxString& term) {
        Step([&screen, term] { screen.GetTermList().SelectByText(term); });
    }
    // New Shipment with the invoice number typed (exit OK).
    void NewShipment(Shared_ReceivedInventory& screen, const juxString& typed) {
        Step([this, &screen] {
            ClickControl(P(), screen, screen.GetButton(Shared_ReceivedInventory::kNewShipmentCommand));
        });
        ScriptGetValueAnswer(P(), {typed}, DialogExit::Ok);
    }
    // Add Item, the entry typed into the dialog, OK.
    void AddItem(Shared_ReceivedInventory& screen, const ItemEntry& entry) {
        Step([this, &screen] {
            ClickControl(P(), screen, screen.GetButton(Shared_ReceivedInventory::kAddItemCommand));
        });
        Step([this, entry] {
            auto* dialog = FindOpenDialog<Shared_ReceivedItemDialog>(P());
            ASSERT_NE(dialog, nullptr);
            dialog->GetOrderField().SetText(entry.order);
            if (entry.pickFromOrder) {
                P().Then([this, dialog] { ClickControl(P(), *dialog, dialog->GetFromOrderButton()); });
                P().Then([this, entry] {
                    auto* picker = FindOpenDialog<Shared_PurchaseOrderItemSelectionDialog>(P());
                    ASSERT_NE(picker, nullptr);
                    // The order's lines carry no SKU: the line is told by its description.
                    DoubleClickRowOf(*picker, picker->GetGrid(), u"itemdescription", u"Item " + juxString(entry.sku));
                });
            } else {
                dialog->GetSkuField().SetText(entry.sku);
            }
            P().Then([this, dialog, entry] {
                dialog->GetPartField().SetText(entry.part);
                dialog->GetQuantityField().SetText(entry.quantity);
                dialog->GetCostField().SetText(entry.cost);
                P().Advance(600);
                ClickControl(P(), *dialog, dialog->GetOkButton());
            });
        });
    }
    // A grid row made current by a click, then Delete Item (the question answered as set).
    void DeleteLine(Shared_ReceivedInventory& screen, const juxString& sku) {
        Step([this, &screen, sku] {
            juxTable& grid = screen.GetGrid();
            for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                juxString value;
                grid.GetCellValue(row, u"scancode", value);
                if (value.Trimmed() == sku) {
                    grid.SetCurrentRow(row);
                    ClickControl(P(), screen, screen.GetButton(Shared_ReceivedInventory::kDeleteItemCommand));
                    return;
                }
            }
            FAIL() << "no line " << sku.ToUtf8();
        });
    }
    // The preview the step before opened: seen (its painted lines too when asked), then closed; "none"
    // when no preview is open.
    void ReadPreview(std::vector<std::string>& headers, std::vector<std::string>& records,
                     std::vector<std::string>* painted = nullptr) {
        Step([this, &headers, &records, painted] {
            headers.clear();
            records.clear();
            auto* viewer = FindOpenDialog<juxMasterDetailReportDialog>(P());
            if (viewer == nullptr) {
                headers.push_back("none");
                return;
            }
            for (const juxMasterDetailReport::Line& line : viewer->GetReport().GetHeaderLines()) {
                std::string text = line.leftText.ToUtf8() + "#" + line.rightText.ToUtf8();
                if (line.rightColor == juxColor(158, 0, 0)) {
                    text += " (dark red)";
                }
                headers.push_back(text);
            }
            records = RecordLines(*viewer);
            if (painted != nullptr) {
                *painted = PaintedLines(*viewer);
            }
            P().RequestClose(viewer->GetHandle());
        });
    }
    // The grid's rows by the columns, blanks trimmed.
    static std::vector<std::string> GridRows(juxTable& grid, const std::vector<juxString>& columns) {
        std::vector<std::string> rows;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            std::string line;
            for (const juxString& column : columns) {
                juxString value;
                grid.GetCellValue(row, column, value);
                line += (line.empty() ? "" : "|") + value.Trimmed().ToUtf8();
            }
            rows.push_back(line);
        }
        return rows;
    }

  private:
    void DoubleClickRowOf(juxWindow& window, juxTable& grid, const juxString& column, const juxString& value) {
        const std::vector<juxRect>& lines = grid.GetRowRects();
        for (int64_t row = 0; row < grid.GetRowCount() && row < static_cast<int64_t>(lines.size()); ++row) {
            juxString cell;
            grid.GetCellValue(row, column, cell);
            if (cell.Trimmed() == value) {
                P().Advance(600);
                const juxRect& line = lines[static_cast<size_t>(row)];
                P().DoubleClick(window.GetHandle(), line.x + line.width / 4, line.y + line.height / 2);
                return;
            }
        }
        FAIL() << "no row " << value.ToUtf8();
    }
};
