// The "Collected Taxes Report" dialog: a start and an end date picked on two calendars; "Show Report"
// lists every invoice on which tax was collected in the period (lines counted by when they were last
// written, each invoice under its own date) with its date, number and tax, and shows the period's total
// sales, tax-exempt sales, taxable sales and collected tax. The list prints as one continuous strip
// ("Print To Receipt Printer") or page by page with the page number and the grand total in every
// footer ("Print To Regular Printer"), both on the station printer.
//
// Every figure is computed from the lines by the invoice line rule (ComputeInvoiceLine), the way the
// stored invoices were; a line group whose tax is below one cent counts as tax-exempt sales.
//
// Caller protocol: construct it on the caller's stack, Show it over the caller's window, destroy it when
// Show returns. It only reads the application database.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSeparator.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

class juxPrinter;
struct CollectedTaxesPrintout;

class Shared_CollectedTaxesReport : public juxDialog, public juxSelectionHandler {
  public:
    Shared_CollectedTaxesReport();
    ~Shared_CollectedTaxesReport() override;

    // 1000 x 700: the calendars on the left, the heading, the list and the four totals on the right,
    // the buttons below.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // The four buttons by their component ids; other sources are ignored.
    void HandleAction(ActionEvent* event) override;
    // The dialog takes no selection events.
    void HandleSelection(SelectionEvent*) override {}

    // The calendars' period, or the error box when the end date lies before the start date.
    void ShowCollectedTaxesReport();
    // Fills the list and the totals for the stored dates start and end (YYYYMMDD, whole days).
    void RunCollectedTaxesReport(const juxString& start, const juxString& end);
    // The listed rows on the station printer: one strip, or pages. An empty list prints nothing, the
    // totals neither, and the information box "Nothing to print" says so.
    void PrintCollectedTaxesReceipt();
    void PrintCollectedTaxesPage();

    juxTable& GetGrid() { return m_grid; }
    juxVerticalCalendar& GetStartCalendar() { return m_startCalendar; }
    juxVerticalCalendar& GetEndCalendar() { return m_endCalendar; }
    juxLabel& GetHeading() { return m_heading; }
    juxLabel& GetTotalSales() { return m_totalSalesValue; }
    juxLabel& GetTaxExemptSales() { return m_taxExemptValue; }
    juxLabel& GetTaxableSales() { return m_taxableValue; }
    juxLabel& GetCollectedTax() { return m_collectedTaxValue; }

  private:
    // The common part of both printouts up to the first page: false when nothing is to be printed.
    bool BeginPrintout(CollectedTaxesPrintout& printout, bool receipt);

    juxTable m_grid;
    juxLabel m_startCaption;
    juxVerticalCalendar m_startCalendar;
    juxLabel m_endCaption;
    juxVerticalCalendar m_endCalendar;
    juxLabel m_heading;
    juxLabel m_totalSalesCaption;
    juxLabel m_totalSalesValue;
    juxLabel m_taxExemptCaption;
    juxLabel m_taxExemptValue;
    juxLabel m_taxableCaption;
    juxLabel m_taxableValue;
    juxLabel m_collectedTaxCaption;
    juxLabel m_collectedTaxValue;
    juxSeparator m_separator;
    juxButton m_showReportButton;
    juxButton m_pagePrintButton;
    juxButton m_receiptPrintButton;
    juxButton m_closeButton;
};
