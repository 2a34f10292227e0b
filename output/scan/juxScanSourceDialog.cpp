// The scanner chooser: its rows, layout and answer.
#include "output/scan/juxScanSourceDialog.h"

#include "ui/controls/juxTablePanel.h"

// Lists the devices it was given and returns the name of the one picked. Build makes one row per
// device, showing the description but carrying the bare device name as its value, and Choose reads
// that value back after the run. The devices are those known at construction; nothing is looked up
// again while the dialog is open.
juxScanSourceDialog::juxScanSourceDialog(std::vector<platform::ScanDeviceInfo> devices,
                                         const juxString& current)
    : juxGetValueDialog(KeyOptions::None), m_devices(std::move(devices)), m_current(current) {
    SetTitle(juxString(u"Select Source"));
}

juxScanSourceDialog::~juxScanSourceDialog() = default;

juxString juxScanSourceDialog::DescribeDevice(const platform::ScanDeviceInfo& device) {
    return Utf8ToWide(device.vendor + " " + device.model + " (" + device.name + ")");
}

int juxScanSourceDialog::Choose(juxComponent* parent, juxString& chosen) {
    if (Run(parent) == 0) {
        return 0;
    }
    juxString text;
    juxString name;
    // An accepted dialog may still have no current row, as with an empty device list; that counts
    // as no choice.
    if (m_list.GetSelectedItem(text, name) == 0) {
        return 0;
    }
    chosen = name;
    return 1;
}

void juxScanSourceDialog::Build(WindowEvent*) {
    BuildFrame(400, 300);
    m_list.SetTitle(juxString(u"Sources:"));
    m_list.RemoveAllItems();
    // Row 0 stands when there is no default yet or its device is no longer in the list.
    int current = 0;
    for (const platform::ScanDeviceInfo& device : m_devices) {
        const juxString name = Utf8ToWide(device.name);
        const int index = m_list.AddItem(DescribeDevice(device), name, 0);
        if (name == m_current) {
            current = index;
        }
    }
    m_list.SetFirstVisibleRow(current);

    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, fill, kButtonColumnWidth, kButtonColumnWidth}, {fill, 15, 25});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_list, 0, 0, 4, 1, -1);
    pane->Add(&GetOkButton(), 2, 2, 1, 1, -1);
    pane->Add(&GetCancelButton(), 3, 2, 1, 1, -1);
}
