// What the two label makers share: their buttons (caption, command, picture from the images folder),
// the dispatch of those buttons' commands, and the printing round: labels added one at a time, a sheet
// printed and cleared after each full sheet and once more for a last partial one, inside one print job.
#pragma once

#include "core/Event.h"
#include "output/labels/juxMailingLabels.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxPaintEnvironment.h"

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

inline void SetUpLabelMakerButton(juxButton& button, const char16_t* caption, int command,
                                  const char16_t* image, juxActionHandler* handler) {
    button.SetText(juxString(caption));
    button.SetCommandId(command);
    if (image != nullptr) {
        button.SetImage(juxGetImagePath(juxString(image)), 0);
    }
    button.SetActionHandler(handler);
}

// Commands 1 Preview, 2 Print and 3 Close from the maker's three buttons; true when the event came from
// one of them. Component ids share the range of the command ids, so the source tells a button from,
// say, Enter in a field.
template <typename Maker>
bool RunLabelMakerCommand(Maker& maker, const ActionEvent& event, const juxButton& preview,
                          const juxButton& print, const juxButton& close) {
    const int64_t source = event.GetSourceId();
    if (source != preview.GetId() && source != print.GetId() && source != close.GetId()) {
        return false;
    }
    switch (event.GetId()) {
    case Maker::kPreviewCommand:
        maker.Preview();
        break;
    case Maker::kPrintCommand:
        maker.Print();
        break;
    case Maker::kCloseCommand:
        maker.Close();
        break;
    default:
        break;
    }
    return true;
}
