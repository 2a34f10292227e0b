// The scan settings dialog: the offered modes and resolutions, starting the scan, and the transfer in
// timer steps.
#include "output/scan/juxScanSettingsDialog.h"

#include "output/scan/ScanBitmap.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxTimerManager.h"

namespace {

// The modes a photo is scanned in, in the order offered.
constexpr const char* kPhotoModes[] = {"Color", "Gray"};

} // namespace

juxScanSettingsDialog::juxScanSettingsDialog(platform::ScanDevice& device)
    : juxGetValueDialog(KeyOptions::None), m_device(device) {
    SetTitle(juxString(u"Scan"));
}

juxScanSettingsDialog::~juxScanSettingsDialog() {
    // The timer is registered with this object as its target, so none may outlive it.
    juxGetTimerManager().KillTimers(this);
}

void juxScanSettingsDialog::Build(WindowEvent*) {
    BuildFrame(400, 300);
    GetOkButton().SetText(juxString(u"Scan"));
    // Outcome and transfer are reset together because IsScanning is worked out from both; a dialog
    // that is built again starts as if nothing had been scanned.
    m_outcome = Outcome::Closed;
    m_transfer.reset();
    m_bitmap.clear();

    const std::vector<std::string> offered = m_device.GetModes();
    const std::string currentMode = m_device.GetMode();
    m_modeList.SetTitle(juxString(u"Mode:"));
    m_modeList.RemoveAllItems();
    int currentRow = 0;
    // The outer loop runs over the photo modes, so Color comes before Gray whatever order the
    // device reports, and its other modes are left out.
    for (const char* mode : kPhotoModes) {
        for (const std::string& value : offered) {
            if (value == mode) {
                const int row = m_modeList.AddItem(Utf8ToWide(value), Utf8ToWide(value), 0);
                if (value == currentMode) {
                    currentRow = row;
                }
            }
        }
    }
    // Row 0 when the device's present mode is not among those listed.
    m_modeList.SetFirstVisibleRow(currentRow);

    const int currentResolution = m_device.GetResolution();
    m_resolutionList.SetTitle(juxString(u"Resolution:"));
    m_resolutionList.RemoveAllItems();
    currentRow = 0;
    for (int dots : m_device.GetResolutions()) {
        // The row shows "300 dpi" but carries just "300" as its value, which StartScan turns back
        // into a number.
        const juxString value = juxString::FromInt(dots);
        const int row = m_resolutionList.AddItem(value + u" dpi", value, 0);
        if (dots == currentResolution) {
            currentRow = row;
        }
    }
    m_resolutionList.SetFirstVisibleRow(currentRow);

    m_status.SetText(juxString());
    m_status.SetAlignment(0);

    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, fill, kButtonColumnWidth, kButtonColumnWidth}, {fill, 10, 25, 10, 25});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_modeList, 0, 0, 1, 1, -1);
    pane->Add(&m_resolutionList, 1, 0, 3, 1, -1);
    pane->Add(&m_status, 0, 2, 4, 1, -1);
    pane->Add(&GetOkButton(), 2, 4, 1, 1, -1);
    pane->Add(&GetCancelButton(), 3, 4, 1, 1, -1);
}

void juxScanSettingsDialog::OnOK() {
    // m_transfer is kept after the scan and goes only in Build, so a second Scan is refused both
    // during the transfer and after it.
    if (m_transfer != nullptr || IsEnded() != 0) {
        return;
    }
    StartScan();
}

void juxScanSettingsDialog::StartScan() {
    juxString text;
    juxString value;
    // With no row selected the device keeps the mode it has.
    if (m_modeList.GetSelectedItem(text, value) != 0) {
        m_device.SetMode(value.ToUtf8());
    }
    // This ends up in the bitmap's header, so it must be what the device really uses: if 300 is
    // chosen but refused while the device stands at 150, it stays 150.
    m_resolution = m_device.GetResolution();
    if (m_resolutionList.GetSelectedItem(text, value) != 0 && m_device.SetResolution(value.ToInt())) {
        m_resolution = value.ToInt();
    }
    platform::ScanParameters parameters;
    // The layer's estimate before the start already tells a frame that would be refused, so the
    // device is not started (and at once cancelled) for nothing.
    if (m_device.GetParameters(parameters) && !scanbitmap::IsPhotoFrame(parameters)) {
        Finish(Outcome::NotPhotoFrame);
        return;
    }
    // The parameters are read again after the start, since the earlier ones were an estimate; the
    // frame check is repeated on these, and the transfer is built from them.
    if (!m_device.Start() || !m_device.GetParameters(parameters)) {
        Finish(Outcome::NoImageInformation);
        return;
    }
    if (!scanbitmap::IsPhotoFrame(parameters)) {
        Finish(Outcome::NotPhotoFrame);
        return;
    }
    // From here on IsScanning is true, and Cancel or the close box must cancel the device too.
    m_transfer = std::make_unique<ScanTransfer>(m_device, parameters);
    m_status.SetText(juxString(u"Scanning..."));
    m_modeList.SetEnabled(0);
    m_resolutionList.SetEnabled(0);
    GetOkButton().SetEnabled(0);
    // Without a timer no Step would ever run and the dialog would sit at "Scanning...", so a
    // failed AddTimer ends the scan.
    if (juxGetTimerManager().AddTimer(this, kTransferTimer, kStepIntervalMs) == 0) {
        Finish(Outcome::Aborted);
    }
}

void juxScanSettingsDialog::OnTimer(int timerId) {
    // A tick that comes after the outcome is set no longer counts as scanning and is passed to the
    // base class.
    if (timerId != kTransferTimer || !IsScanning()) {
        juxGetValueDialog::OnTimer(timerId);
        return;
    }
    switch (m_transfer->Step()) {
    case ScanTransfer::State::Reading:
        return;
    case ScanTransfer::State::Ended:
        m_bitmap =
            scanbitmap::MakeScanBitmap(m_transfer->GetParameters(), m_transfer->GetData(), m_resolution);
        // The frame can end properly and still give no bitmap, for instance when not one complete
        // row arrived; that is reported as Aborted.
        Finish(m_bitmap.empty() ? Outcome::Aborted : Outcome::Scanned);
        return;
    case ScanTransfer::State::Cancelled:
    case ScanTransfer::State::Failed:
        Finish(Outcome::Aborted);
        return;
    }
}

void juxScanSettingsDialog::OnCancel() {
    if (IsScanning()) {
        m_device.Cancel();
        Finish(Outcome::Aborted);
        return;
    }
    juxGetValueDialog::OnCancel();
}

void juxScanSettingsDialog::Finish(Outcome outcome) {
    juxGetTimerManager().KillTimer(this, kTransferTimer);
    // Set before Close: any outcome but Closed makes IsScanning false, so the Closed handler
    // neither cancels the device nor replaces Scanned with Aborted.
    m_outcome = outcome;
    Close();
}

void juxScanSettingsDialog::Closed(WindowEvent* event) {
    // The close box during the transfer ends the scan as Cancel does.
    if (IsScanning()) {
        m_device.Cancel();
        m_outcome = Outcome::Aborted;
    }
    // Closing by the close box does not pass through Finish, so the timer is stopped here as well.
    juxGetTimerManager().KillTimer(this, kTransferTimer);
    juxGetValueDialog::Closed(event);
}
