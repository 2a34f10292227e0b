// The printing round both label makers share: labels added one at a time, a sheet printed and cleared
// after each full sheet and once more for a last partial one, inside one print job.
#pragma once

#include "output/labels/juxMailingLabels.h"

#include <cstdint>
#include <functional>

// Opens the job (the print dialog asks for the printer), prints total labels, perSheet to a sheet, each
// added by addLabel, and ends the job. False when the job did not start (nothing printed).
inline bool PrintLabelSheets(juxMailingLabels& labels, int64_t total, int perSheet,
                             const std::function<void()>& addLabel) {
    if (labels.BeginPrint() == 0) {
        return false;
    }
    int onSheet = 0;
    for (int64_t added = 0; added < total; ++added) {
        addLabel();
        if (++onSheet == perSheet) {
            labels.PrintLabels();
            labels.ClearLabels();
            onSheet = 0;
        }
    }
    if (onSheet > 0) {
        labels.PrintLabels();
        labels.ClearLabels();
    }
    labels.EndPrint();
    return true;
}
