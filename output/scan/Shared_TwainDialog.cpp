// The Scan Photo dialog: layout, Scan, OK and Cancel.
#include "output/scan/Shared_TwainDialog.h"

#include "core/Event.h"
#include "core/ImportGifImage.h"
#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

// Lets the user scan a photo into a temporary file and, on OK, has it copied into the images
// folder. Scan sets m_scanned when the file was written, OnOK demands that before it sets m_result
// to 1, and TakeRecordPicture reads the result once Show is back. The temporary file's name is
// fixed, so Scan deletes any older file first.
Shared_TwainDialog::Shared_TwainDialog()
    : juxGetValueDialog(KeyOptions::None), m_folder(juxFile::GetTempFolder()) {
    SetTitle(juxString(u"Scan Photo..."));
}

Shared_TwainDialog::~Shared_TwainDialog() = default;

void Shared_TwainDialog::GetScannedFilePath(juxString& path) const {
    path = m_folder + u"quilfile.bmp";
}

void Shared_TwainDialog::Build(WindowEvent*) {
    BuildFrame(400, 350);
    // Only OnOK sets this to 1, so any other way of closing reads as no picture.
    m_result = 0;
    m_pictureLabel.SetText(juxString(u"Picture:"));
    m_pictureLabel.SetAlignment(0);
    m_scanButton.SetText(juxString(u"Scan"));
    m_scanButton.SetCommandId(kScanCommand);
    m_scanButton.SetActionHandler(this);

    constexpr int fill = juxTablePanel::Fill;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {80, fill, 80, 100}) {
        pane->AddColumn(column);
    }
    // Rows 1 and 3 stay empty as gaps of 2 and 10; the picture takes the fill row between them.
    for (int row : {25, 2, fill, 10, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_pictureLabel, 0, 0, 4, 1, -1);
    pane->Add(&m_picture, 0, 2, 4, 1, -1);
    pane->Add(&m_scanButton, 0, 4, 1, 1, -1);
    pane->Add(&GetOkButton(), 2, 4, 1, 1, -1);
    pane->Add(&GetCancelButton(), 3, 4, 1, 1, -1);
}

void Shared_TwainDialog::HandleAction(ActionEvent* event) {
    if (event != nullptr && event->GetId() == kScanCommand) {
        Scan();
        return;
    }
    juxGetValueDialog::HandleAction(event);
}

void Shared_TwainDialog::Scan() {
    // The disabled button also marks that a scan has begun: a further scan command, even one
    // arriving while acquire is still running, ends here.
    if (m_scanButton.IsEnabled() == 0) {
        return;
    }
    juxString path;
    GetScannedFilePath(path);
    // An earlier scan's photo must not pass for this one.
    juxFile::Delete(path);
    juxTwain::selectSourceAsDefault(this);
    m_scanButton.SetEnabled(0);
    bool written = false;
    // The return value of acquire tells only whether the scanner layer was open, so success is
    // taken from written.
    m_twain.acquire(path, this, &written);
    m_picture.SetImage(written ? path : juxString(), 0);
    m_scanned = written ? 1 : 0;
}

void Shared_TwainDialog::OnOK() {
    if (m_scanned == 0) {
        juxShowError(this, juxString(u"No picture has been scanned yet"), juxString(u"Nothing scanned"));
        return;
    }
    m_result = 1;
    Close();
}

void Shared_TwainDialog::OnCancel() {
    m_result = 0;
    Close();
}

juxString TakeRecordPicture(juxComponent* owner, const juxString& fileName, bool fromScanner) {
    if (!fromScanner) {
        // Without an owner or its window the import runs with window handle 0.
        juxWindow* window = owner != nullptr ? owner->GetWindow() : nullptr;
        return ImportGifImage(window != nullptr ? window->GetHandle() : 0, fileName);
    }
    Shared_TwainDialog scan;
    scan.Show(owner);
    if (scan.GetResult() != 1) {
        return juxString();
    }
    juxString scanned;
    scan.GetScannedFilePath(scanned);
    const juxString folder = g_theApp().GetImagesFolder();
    juxFile::CreateFolder(folder + u"/");
    const juxString target = folder + u"/" + fileName;
    // The temporary file is deleted only after the copy has succeeded; on failure the caller gets
    // an empty path and the scan stays where it is.
    if (!juxFile::Copy(scanned, target, false)) {
        return juxString();
    }
    juxFile::Delete(scanned);
    return target;
}
