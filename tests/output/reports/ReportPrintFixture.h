// The fixture of the printed reports' tests: the file printer of PrintFixture, the output layer's
// services installed (the report printer's record, the grids' commands), emptied again afterwards, and a
// print dialog that chooses the file printer, or cancels while cancel is set, counting how often it was
// shown.
#pragma once

#include "core/juxApplication.h"
#include "output/print/juxPrinterRecordManager.h"
#include "platform/print/PrintFixture.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"
#include "ui/grids/table/juxTableOutput.h"

#include <string>

class ReportPrintFixture : public PrintFixture {
  protected:
    ReportPrintFixture() {
        juxInstallPrinterServices();
        PrintDialog::SetProvider([this](const PrintDialog::Request&, PrintDialog::Answer& answer) {
            ++dialogShown;
            answer.destination = PrintDestination::kFilePrinterName;
            return !cancel;
        });
    }
    ~ReportPrintFixture() override {
        juxSetGridExportHandler({});
        juxSetGridPrintHandler({});
        juxSetCollapsableGridPrinter({});
        juxApplication::SetPrinterRecordLoader({});
        juxApplication::SetPrinterLister({});
    }

    int dialogShown = 0;
    bool cancel = false;
};
