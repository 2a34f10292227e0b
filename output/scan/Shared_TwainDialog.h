// "Scan Photo...": the small dialog through which a customer, employee or product form takes a photo.
// Scan chooses the device, acquires one image into the scanned file and shows it; OK hands it to the
// form (result 1), Cancel does not (result 0). Scan works once per dialog. The form reads GetResult
// after Show and, when it is 1, takes the file at GetScannedFilePath.
//
// The scanned file is "quilfile.bmp" in the program's private temporary folder. It is removed before
// each scan, and the dialog counts as scanned only when this scan wrote it: a failed or cancelled scan
// leaves no file, and OK then refuses, so an earlier scan's photo never reaches another record.
#pragma once

#include "output/scan/juxTwain.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxPicture.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

#include <cstdint>

class Shared_TwainDialog : public juxGetValueDialog {
  public:
    static constexpr int kScanCommand = 3;

    // The folder is the program's temporary folder (created when missing); not scanned, result 0. The
    // scanner connection opens with the dialog's juxTwain.
    Shared_TwainDialog();
    ~Shared_TwainDialog() override;

    // The folder followed by "quilfile.bmp".
    void GetScannedFilePath(juxString& path) const;

    void Build(WindowEvent* event) override;
    // Commands 1 OK, 2 Cancel, 3 Scan.
    void HandleAction(ActionEvent* event) override;
    // With a scan that wrote the file: result 1 and close; else the error box "No picture has been
    // scanned yet" titled "Nothing scanned", and the dialog stays.
    void OnOK() override;
    // Result 0, close.
    void OnCancel() override;

    int32_t GetResult() const { return m_result; }
    int32_t IsScanned() const { return m_scanned; }
    juxButton& GetScanButton() { return m_scanButton; }
    juxPicture& GetPicture() { return m_picture; }

  private:
    void Scan();

    juxString m_folder;
    juxTwain m_twain;
    int32_t m_scanned = 0;
    juxLabel m_pictureLabel;
    juxPicture m_picture;
    juxButton m_scanButton;
    int32_t m_result = 0;
};

// A record's picture taken into the images folder as fileName: scanned through the Scan Photo dialog
// (the scan copied there and its temporary file deleted) or, without the scanner, imported from a
// GIF file the user picks. The picture's path; empty when cancelled or when it could not be stored.
juxString TakeRecordPicture(juxComponent* owner, const juxString& fileName, bool fromScanner);
