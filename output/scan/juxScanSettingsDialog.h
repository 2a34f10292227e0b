// What the scanner's own dialog was: the scan mode (among "Color" and "Gray", those the device offers)
// and the resolution, with Scan and Cancel, over one open device. Scan sets the options, starts the
// scan, checks the frame and then reads it in steps on a timer of the toolkit, so the user interface
// stays alive: the dialog shows "Scanning...", its lists and Scan are disabled, and Cancel (or the close
// box) ends the scan. The dialog closes by itself when the frame has ended or the scan failed; the
// caller reads the outcome and, for Scanned, the bitmap image memory (output/scan/ScanBitmap.h).
//
// It shows no message: the caller does, from the outcome. The device (not owned) must stay open while
// the dialog runs; the dialog leaves the scan for the caller to cancel.
#pragma once

#include "output/scan/ScanTransfer.h"
#include "platform/scan/ScanDevice.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxListBox.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class juxScanSettingsDialog : public juxGetValueDialog {
  public:
    // Between two steps of the transfer, in milliseconds.
    static constexpr int kStepIntervalMs = 10;
    static constexpr int kTransferTimer = 1;

    enum class Outcome {
        // Closed before Scan: the user closed the source (no message).
        Closed,
        // The scan could not start or its parameters could not be read.
        NoImageInformation,
        // Not one 8-bit grey or 8-bit colour frame.
        NotPhotoFrame,
        // Cancelled during the transfer, or a read failed.
        Aborted,
        Scanned,
    };

    explicit juxScanSettingsDialog(platform::ScanDevice& device);
    ~juxScanSettingsDialog() override;

    // Scan (command 1): nothing while scanning.
    void OnOK() override;
    // Cancel (command 2): closes; during the transfer it cancels the scan first.
    void OnCancel() override;
    void OnTimer(int timerId) override;
    void Build(WindowEvent* event) override;
    void Closed(WindowEvent* event) override;

    Outcome GetOutcome() const { return m_outcome; }
    bool IsScanning() const { return m_transfer != nullptr && m_outcome == Outcome::Closed; }
    // The image memory of a Scanned outcome; empty otherwise.
    std::vector<uint8_t>& GetBitmap() { return m_bitmap; }

    juxListBox& GetModeList() { return m_modeList; }
    juxListBox& GetResolutionList() { return m_resolutionList; }
    juxLabel& GetStatusLabel() { return m_status; }

  private:
    void StartScan();
    void Finish(Outcome outcome);

    platform::ScanDevice& m_device;
    juxListBox m_modeList;
    juxListBox m_resolutionList;
    juxLabel m_status;
    std::unique_ptr<ScanTransfer> m_transfer;
    std::vector<uint8_t> m_bitmap;
    int m_resolution = 0;
    Outcome m_outcome = Outcome::Closed;
};
