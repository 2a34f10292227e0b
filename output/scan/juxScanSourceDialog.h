// The chooser of the default scanner or camera: "Select Source", one row per device of the scanner
// layer (vendor, model and device name), OK and Cancel. The row of the current default, or the first,
// is current when it opens. Enter and Escape go to the list; only the buttons and the close box end it.
#pragma once

#include "platform/scan/ScanLibrary.h"
#include "ui/controls/juxListBox.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

#include <vector>

class juxScanSourceDialog : public juxGetValueDialog {
  public:
    // current: the device name of the default, empty for none.
    juxScanSourceDialog(std::vector<platform::ScanDeviceInfo> devices, const juxString& current);
    ~juxScanSourceDialog() override;

    // Runs the dialog over the parent (null: the main frame): 1 and the device name of the current row
    // in chosen when the user accepted with a row current; 0 (chosen untouched) otherwise.
    int Choose(juxComponent* parent, juxString& chosen);

    void Build(WindowEvent* event) override;

    juxListBox& GetList() { return m_list; }
    // The row text of a device: "vendor model (name)".
    static juxString DescribeDevice(const platform::ScanDeviceInfo& device);

  private:
    std::vector<platform::ScanDeviceInfo> m_devices;
    juxString m_current;
    juxListBox m_list;
};
