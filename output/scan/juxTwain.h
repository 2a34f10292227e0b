// Photos from a scanner or camera: the connection to the scanner layer (platform/scan), the choice of
// the default device, one acquisition into a Windows bitmap file, and the writing of that file.
//
// The connection is process-wide and shared by every instance: the first juxTwain constructed opens it,
// any juxTwain destroyed closes it, and the next construction opens it again. The default device is
// process-wide too and lasts for the run. Every failure is shown in an error box with no owner (texts
// and titles as the acquisition's steps say) and ends the acquisition in order: the scan cancelled, the
// device closed.
//
// Everything runs on the UI thread; the acquisition's dialogs run modal loops of their own.
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <span>

class juxComponent;
class juxFile;

class juxTwain {
  public:
    // Opens the connection unless it is open (LoadSourceManager).
    juxTwain();
    // Closes the connection and marks it not open.
    virtual ~juxTwain();
    juxTwain(const juxTwain&) = delete;
    juxTwain& operator=(const juxTwain&) = delete;

    // True when the connection is open, already or now; a failing open shows "Unable to open
    // TWAIN_32.DLL" titled "JTWAIN" and answers false.
    static bool LoadSourceManager();
    static bool IsSourceManagerLoaded();

    // Lets the user choose the default device from the scanner layer's list, in a chooser over the
    // parent's window (null: the main frame's). OK with a device chosen makes it the default; Cancel
    // changes nothing; a list that cannot be read shows "Unable to display user interface" titled
    // "selectSourceAsDefault". Nothing happens while the connection is not open.
    static void selectSourceAsDefault(juxComponent* parent = nullptr);
    // The device name of the default ("test:0"); empty until one was chosen.
    static juxString GetDefaultSource();
    static void SetDefaultSource(const juxString& name);

    // Acquires one image from the default device (none chosen: the first the layer lists) into a new
    // bitmap file at path, through the scan settings dialog over the parent's window: false when the
    // connection is not open, true when the acquisition ran (its failures were shown). written, when
    // given, tells whether this call wrote the file; a file already at path is removed first, and a
    // file that cannot be created or written completely is not left behind (no message, as a file that
    // cannot be created never had one).
    bool acquire(const juxString& path, juxComponent* parent = nullptr, bool* written = nullptr);

    // Writes the image memory (a 40-byte bitmap information header, the palette, the pixel rows;
    // docs/formats/bmp.md) to the open file behind a 14-byte file header. The image size of an
    // uncompressed image is computed and written back into the header first. False when a write fails,
    // for a compressed image whose image size is 0, and when the memory is shorter than what the header
    // says it holds.
    static bool WriteBitmapFile(std::span<uint8_t> image, juxFile& file);
};
