// The file layer under the class library's file object: one open file read and written as raw bytes at
// 64-bit offsets, and static services for the rest of what the program asks of the file system
// (delete, copy, move, path parts, small text files, folder chains, the station root, the private
// temporary folder, the "drives", folder listings and the open-file dialog).
//
// Paths and texts cross this layer as UTF-8 and use "/" (a "\" is also taken as a separator where a
// path is split into parts). The layer knows nothing of the application: its error lines go to a log
// sink and its open-file dialog to a provider, both registered from above; without them nothing is
// logged and the dialog answers "cancelled".
//
// Share modes. Every open of this layer takes an open file description lock on one byte far beyond any
// data (ShareLockOffset): a shared lock for Create, Open and the read-only opens, an exclusive lock for
// OpenExclusive. So a shared opener and an exclusive opener exclude each other, in this process or in
// another, and closing some other descriptor of the same file never drops the lock. The locks are
// advisory: a program that opens the file without this layer is not held off.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Win32File {
  public:
    // One drive or folder entry of a listing.
    class FileEntry {
      public:
        void SetFolderFlag(int32_t isFolder) { m_isFolder = isFolder; }
        int32_t IsFolder() const { return m_isFolder; }
        void SetName(const std::string& name) { m_name = name; }
        std::string GetName() const { return m_name; }
        // The full path: the listed folder with its "/" and the name; for a drive its root.
        void SetFolder(const std::string& path) { m_path = path; }
        std::string GetFolder() const { return m_path; }
        // Local last-write time, "MM/DD/YYYY  HH:MM:SS:mmm" (two blanks).
        void SetModifiedText(const std::string& text) { m_modifiedText = text; }
        std::string GetModifiedText() const { return m_modifiedText; }
        // The same time as the number of digits YYYYMMDDHHMMSSmmm.
        void SetModifiedKey(int64_t key) { m_modifiedKey = key; }
        int64_t GetModifiedKey() const { return m_modifiedKey; }
        // The low 32 bits of the size.
        void SetSize(uint32_t size) { m_size = size; }
        uint32_t GetSize() const { return m_size; }

      private:
        int32_t m_isFolder = 0;
        std::string m_name;
        std::string m_path;
        std::string m_modifiedText;
        int64_t m_modifiedKey = 0;
        uint32_t m_size = 0;
    };

    // What a caller asks of the open-file dialog. ownerWindow is the window id of the owner, 0 for the
    // main window.
    struct OpenDialogRequest {
        uint64_t ownerWindow = 0;
        bool mustExist = false;
        std::string title;
        std::string initialName;
        std::string defaultExtension;
        std::string initialFolder;
    };
    // Shows the dialog; true and the chosen full path when the user chose a file, false on cancel.
    using OpenDialogProvider = std::function<bool(const OpenDialogRequest& request, std::string& chosenPath)>;
    // Receives one line of text, without a line end.
    using LogSink = std::function<void(std::string_view line)>;

    // The byte that carries the share-mode lock; record locks must lie below it.
    static constexpr int64_t ShareLockOffset = INT64_MAX - 1;

    Win32File() = default;
    Win32File(const Win32File&) = delete;
    Win32File& operator=(const Win32File&) = delete;
    Win32File(Win32File&& other) noexcept;
    Win32File& operator=(Win32File&& other) noexcept;
    // Closes an open file.
    virtual ~Win32File();

    // Creates the file for reading and writing, shared: a new file when failIfExists (an existing one
    // is a failure and stays untouched), else an existing file is emptied. Opening while a file is open
    // closes that one first. On failure the line "path: reason" goes to the log sink.
    bool Create(const std::string& path, bool failIfExists);
    // What an open without createIfMissing makes of a file that is not there: a failure like any other
    // (its line goes to the log sink), or, where a missing file is the normal case (a journal, a file
    // not written yet), an answer of false that reports nothing. Every other failure is reported.
    enum class MissingFile { Failure, Expected };
    // Opens an existing file for reading and writing, shared; with createIfMissing a missing file is
    // created. Failure as for Create.
    bool Open(const std::string& path, bool createIfMissing, MissingFile missing = MissingFile::Failure);
    // As Open, but no other opener may hold the file while it is open, and it fails while another
    // opener holds it.
    bool OpenExclusive(const std::string& path, bool createIfMissing,
                       MissingFile missing = MissingFile::Failure);
    // True when another opener holds the file's share lock (another open of this layer, in this process
    // or another): what makes OpenExclusive fail with the file in use. False for a file that is missing,
    // unreadable or free.
    static bool IsHeldByAnotherOpener(const std::string& path);
    // Opens an existing file for reading only, shared. Failure as for Create, a missing file as for Open.
    bool OpenReadOnly(const std::string& path, MissingFile missing = MissingFile::Failure);
    // False when no file was open.
    bool Close();
    bool IsOpen() const { return m_fd >= 0; }

    // The size in bytes; -1 when no file is open or the size cannot be read.
    int64_t GetSize() const;
    // Moves the position (from the start; beyond the end is allowed); false for a negative offset or
    // when no file is open.
    bool Seek(int64_t offset);
    bool SeekToBegin() { return Seek(0); }
    bool SeekToEnd(int64_t& position);
    // Writes at the position and moves it on; true only when every byte was written.
    bool Write(const void* buffer, uint32_t byteCount);
    // Clears the buffer to zero bytes, reads at the position and moves it on; true only when the full
    // count was read. A short read at the end of the file gives false with the bytes read and zeros.
    bool Read(void* buffer, uint32_t byteCount);
    // Takes (releases) an exclusive lock on a byte range, without waiting: false when another opener
    // holds an overlapping range, when no file is open, or for an empty or negative range or one that
    // reaches ShareLockOffset. Closing the file releases its locks.
    bool LockRange(int64_t offset, uint32_t byteCount);
    bool UnlockRange(int64_t offset, uint32_t byteCount);
    // Puts the file's written data on the disk (its size included, not every time stamp); false when no
    // file is open or the system reports a failure.
    bool Flush();
    // Cuts the file to length bytes (or extends it with zeros); false for a negative length, when no
    // file is open or on failure.
    bool SetLength(int64_t length);

    // Deletes a file (not a folder); true on success.
    static bool Delete(const std::string& path);
    // Copies a file byte for byte with its permission bits; false when the target exists and
    // failIfExists, when source and target are the same file, or on any failure (a partly written
    // target is removed).
    static bool Copy(const std::string& source, const std::string& target, bool failIfExists);
    // Flushes a closed file's data to the disk; false when it cannot be opened or flushed.
    static bool FlushFile(const std::string& path);
    // Moves or renames a file and flushes it to disk; across file systems a copy, flush and delete.
    // An existing target is replaced unless failIfExists. True on success.
    static bool Move(const std::string& source, const std::string& target, bool failIfExists);

    // The text after the last "/" or "\"; the whole path when it holds neither; empty for an empty path
    // or one that ends in a separator.
    static std::string GetFileName(const std::string& path);
    // The text after the last "." of the last path component; empty when there is none or the "." is
    // the last character.
    static std::string GetExtension(const std::string& path);
    // The parts of a path: drive (always empty here), folder with its trailing separator, name, and
    // extension with its "." (the last "." of the last component). Always true.
    static bool SplitPath(const std::string& path, std::string& drive, std::string& folder, std::string& name,
                          std::string& extension);

    // Reads a text file from its start (opened read-only): up to maxChars UTF-16 units of decoded text
    // (TextBytes.h), a CR LF read as one line feed, so several lines may come back. Returns the number of
    // units read; 0 with an empty text when the file cannot be opened or maxChars is below 1.
    static int ReadFirstLine(const std::string& path, std::string& text, int maxChars);
    // Creates or replaces the file with the text, line feeds written as CR LF; false on failure.
    static bool WriteTextFile(const std::string& path, std::string_view text);
    // Reads byteCount bytes from the start of an existing file (opened read-only); true only when all
    // were read. A missing file as for Open.
    static bool ReadBytes(const std::string& path, void* buffer, uint32_t byteCount,
                          MissingFile missing = MissingFile::Failure);
    // Creates or empties the file and writes the bytes; true only when all were written.
    static bool WriteBytes(const std::string& path, const void* buffer, uint32_t byteCount);

    // Creates every missing folder of the path, from the first down, each of mode 0700 (a folder that
    // is there keeps its mode). The last component is taken as a file name, and not created, when it
    // holds a "." after its first character ("b.txt", not ".local") and the path does not end in "/".
    // True when the folder exists afterwards.
    static bool CreateFolder(const std::string& path);
    // The process's current folder, also stored in out; empty when it cannot be read.
    static std::string GetCurrentFolder(std::string& out);

    // The station root, where the design has the drive of the programs folder: $JUXGAS_ROOT when set,
    // else $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; always absolute and ending
    // in "/". Read afresh on every call.
    static std::string GetProgramFilesFolder();
    // The mount point that holds an absolute path, ending in "/"; empty for a relative path.
    static std::string GetDriveRoot(const std::string& path);
    // The user's home folder ($HOME when absolute, else the password entry's), without a final "/"
    // ("/" when there is neither).
    static std::string GetHomeFolder();
    // The station root (as GetProgramFilesFolder): the base of every default path of the program.
    static std::string GetProgramsDrive();
    // A path as stored data holds it, made a path of this system (Win32FileStoredPath.cpp). A path in
    // the desktop's form, one that starts with a drive letter ("C:\juxGas\images\a.gif", "d:photo.jpg")
    // or a "\" ("\juxGas\a.gif"), lies under the station root, whatever the letter: its backslashes
    // become "/", repeated separators and "." parts go, and ".." parts are resolved but never climb above
    // the station root (as ".." at a drive's root stays there). Any other path only has its backslashes
    // turned into "/"; an empty path stays empty.
    static std::string TranslateStoredPath(const std::string& path);
    // The private temporary folder of this process, ending in "/": a folder of mode 0700 created under
    // station root + "temp/" on first use (and again when the station root changes), removed with its
    // contents when the process exits. Always true.
    static bool GetTempFolder(std::string& out);
    static std::string GetTempFolderPath();

    // The "drives" the user may choose: the station root, then the folders of each removable-mount
    // parent (by default /media/<user>/, then /mnt/), each parent's sorted by name, each a folder entry
    // whose name and path are the folder with a final "/". Always true.
    static bool GetDriveList(std::vector<FileEntry>& entries);
    // The parent folders whose subfolders GetDriveList offers after the station root, in order (each
    // given a final "/"); an empty list restores the default. For a station whose removable media
    // mount elsewhere, and for tests.
    static void SetRemovableMountFolders(const std::vector<std::string>& parents);
    static std::vector<std::string> GetRemovableMountFolders();
    // The entries of a folder that match pattern, without "." and "..", sorted by name. A pattern
    // with "*" or "?" is a shell pattern matched without regard to ASCII case ("*.*" matches every
    // name); any other non-empty text is an extension (same as "*." + text); empty means "*.*". False
    // when the folder cannot be read or nothing (not even "." or "..") matches.
    static bool ListFolder(std::vector<FileEntry>& entries, const std::string& folder,
                           const std::string& pattern);
    // Fills an entry from a file's status: folder flag, size, modified text and key, name.
    static void GetFileEntry(const std::string& path, const std::string& name, FileEntry& entry);

    // The open-file dialog through the registered provider; the title defaults to "Please select or
    // enter a file name". On OK the chosen path is appended to paths (after it was emptied) and the
    // result is true; on cancel, or without a provider, false.
    static bool ShowOpenDialog(const OpenDialogRequest& request, std::vector<std::string>& paths);
    static void SetOpenDialogProvider(OpenDialogProvider provider);
    // Where open failures are reported; an empty sink drops them.
    static void SetLogSink(LogSink sink);

  private:
    enum class Share { Shared, Exclusive };
    // Which failures of an open go to the log sink.
    enum class Reporting { Failures, FailuresButMissing, Nothing };
    static Reporting ReportingFor(MissingFile missing);
    bool OpenDescriptor(const std::string& path, int flags, Share share, bool truncate, Reporting reporting);
    bool SetRangeLock(int64_t offset, uint32_t byteCount, short type);

    int m_fd = -1;
    int64_t m_position = 0;
};
