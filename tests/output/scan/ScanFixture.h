// Helpers of the scanning tests: a station root of the test's own (so the program's temporary folder,
// where the photo goes, is the test's), the frame the test backend delivers, the scan dialogs answered
// on the headless backend, and what a written file decodes to.
#pragma once

#include "core/juxFile.h"
#include "output/scan/juxScanSettingsDialog.h"
#include "output/scan/juxScanSourceDialog.h"
#include "output/scan/juxTwain.h"
#include "platform/canvas/CanvasPicture.h"
#include "platform/scan/ScanDevice.h"
#include "platform/scan/ScanLibrary.h"
#include "tests/platform/scan/SaneTestBackend.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

// The station root in a fresh folder, and no default device left from another test.
class ScanStation {
  public:
    ScanStation() { juxTwain::SetDefaultSource(juxString()); }
    ~ScanStation() { juxTwain::SetDefaultSource(juxString()); }

  private:
    juxTestFolder m_folder;
    juxScopedEnv m_root{"JUXGAS_ROOT", m_folder.Path()};
};

// The frame of the backend's first device in that mode and resolution, as the layer announces it;
// the layer is opened and closed around it, so call it while no juxTwain lives.
inline platform::ScanParameters AnnouncedFrame(const std::string& mode, int dotsPerInch) {
    platform::ScanParameters parameters;
    EXPECT_TRUE(platform::ScanLibrary::Open());
    {
        platform::ScanDevice device;
        EXPECT_TRUE(device.Open("test:0")) << device.GetLastError();
        EXPECT_TRUE(device.SetMode(mode));
        EXPECT_TRUE(device.SetResolution(dotsPerInch));
        // The estimate before a start, exact on this backend: a scan started and cancelled at once
        // races with the backend's reader thread.
        EXPECT_TRUE(device.GetParameters(parameters));
    }
    platform::ScanLibrary::Close();
    return parameters;
}

inline bool FileExists(const juxString& path) {
    struct stat status {};
    return ::stat(path.ToUtf8().c_str(), &status) == 0;
}

// The size the picture control's decoder gives the file; 0 x 0 when it does not decode.
struct DecodedSize {
    int width = 0;
    int height = 0;
};
inline DecodedSize DecodePicture(const juxString& path) {
    CanvasPicture::ClearCache();
    const auto picture = CanvasPicture::Load(path.ToUtf8());
    return picture ? DecodedSize{picture->GetWidth(), picture->GetHeight()} : DecodedSize{};
}

// Makes the row with that value current.
inline void SelectListValue(juxListBox& list, const juxString& value) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
        juxString text;
        juxString stored;
        if (list.GetItem(row, text, stored) != 0 && stored == value) {
            list.SetFirstVisibleRow(row);
            return;
        }
    }
    ADD_FAILURE() << value.ToUtf8() << " is not offered";
}

// Lets the transfer of the open settings dialog run: time passes one step at a time while it scans.
inline void ScriptTransferSteps(platform::HeadlessPlatform& p) {
    p.Then([&p] {
        juxScanSettingsDialog* dialog = FindOpenDialog<juxScanSettingsDialog>(p);
        if (dialog != nullptr && dialog->IsScanning()) {
            p.Advance(juxScanSettingsDialog::kStepIntervalMs);
            ScriptTransferSteps(p);
        }
    });
}

// What the user does in the scan settings dialog.
enum class SettingsExit { Scan, ScanAndCancelAfterOneStep, Cancel };

// The open settings dialog: the mode (empty: as offered), then the way out. Scan lets the transfer
// run to its end; ScanAndCancelAfterOneStep presses Cancel after the first step of the transfer.
inline void AnswerScanSettings(platform::HeadlessPlatform& p, const juxString& mode, SettingsExit exit) {
    juxScanSettingsDialog* dialog = FindOpenDialog<juxScanSettingsDialog>(p);
    ASSERT_NE(dialog, nullptr) << "the scan settings dialog is not open";
    if (!mode.IsEmpty()) {
        SelectListValue(dialog->GetModeList(), mode);
    }
    if (exit == SettingsExit::Cancel) {
        LeaveDialog(p, *dialog, DialogExit::Cancel);
        return;
    }
    ClickControl(p, *dialog, dialog->GetOkButton());
    if (exit == SettingsExit::Scan) {
        ScriptTransferSteps(p);
        return;
    }
    p.Advance(juxScanSettingsDialog::kStepIntervalMs);
    p.Then([&p, dialog] {
        ASSERT_EQ(FindOpenDialog<juxScanSettingsDialog>(p), dialog) << "the transfer ended in one step";
        EXPECT_TRUE(dialog->IsScanning());
        EXPECT_EQ(dialog->GetStatusLabel().GetText(), juxString(u"Scanning..."));
        EXPECT_EQ(dialog->GetOkButton().IsEnabled(), 0);
        LeaveDialog(p, *dialog, DialogExit::Cancel);
    });
}

inline void ScriptScanSettings(platform::HeadlessPlatform& p, juxString mode, SettingsExit exit) {
    p.Then([&p, mode, exit] { AnswerScanSettings(p, mode, exit); });
}

// The open source chooser: the device with that name (empty: as preselected), then the way out.
inline void AnswerSourceChooser(platform::HeadlessPlatform& p, const juxString& name, DialogExit exit) {
    juxScanSourceDialog* chooser = FindOpenDialog<juxScanSourceDialog>(p);
    ASSERT_NE(chooser, nullptr) << "the source chooser is not open";
    if (!name.IsEmpty()) {
        SelectListValue(chooser->GetList(), name);
    }
    LeaveDialog(p, *chooser, exit);
}

inline void ScriptSourceChooser(platform::HeadlessPlatform& p, juxString name, DialogExit exit) {
    p.Then([&p, name, exit] { AnswerSourceChooser(p, name, exit); });
}

// The texts of the message boxes shown so far.
inline std::vector<std::string> BoxTexts(const WindowPlatformScope& scope) {
    std::vector<std::string> texts;
    for (const RecordedBox& box : scope.boxes) {
        texts.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
    }
    return texts;
}
