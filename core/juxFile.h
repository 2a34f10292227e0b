// The class library's file object: a thin front over the platform file layer (platform/files/Win32File.h),
// speaking juxString where that layer speaks UTF-8. Each object owns one open file at most; the static
// operations cover files, folders, paths, the station root, the temporary folder, drives, listings and
// the open-file dialog. Behaviour, results and failures are those of the layer; nothing is added here.
#pragma once

#include "core/juxString.h"
#include "platform/files/Win32File.h"

#include <cstdint>
#include <vector>

class juxFile {
  public:
    using FileEntry = Win32File::FileEntry;
    using MissingFile = Win32File::MissingFile;

    juxFile() = default;
    juxFile(const juxFile&) = delete;
    juxFile& operator=(const juxFile&) = delete;
    juxFile(juxFile&&) noexcept = default;
    juxFile& operator=(juxFile&&) noexcept = default;
    // Closes an open file.
    virtual ~juxFile() = default;

    // Failures of the three opens write "path: reason" to the application log; with MissingFile::Expected
    // a file that is not there is only answered false.
    bool Create(const juxString& path, bool failIfExists);
    bool Open(const juxString& path, bool createIfMissing, MissingFile missing = MissingFile::Failure);
    bool OpenExclusive(const juxString& path, bool createIfMissing,
                       MissingFile missing = MissingFile::Failure);
    bool Close() { return m_file.Close(); }
    bool IsOpen() const { return m_file.IsOpen(); }
    int64_t GetSize() const { return m_file.GetSize(); }
    bool Seek(int64_t offset) { return m_file.Seek(offset); }
    bool SeekToBegin() { return m_file.SeekToBegin(); }
    bool SeekToEnd(int64_t& position) { return m_file.SeekToEnd(position); }
    bool Write(const void* buffer, uint32_t byteCount) { return m_file.Write(buffer, byteCount); }
    bool Read(void* buffer, uint32_t byteCount) { return m_file.Read(buffer, byteCount); }
    bool LockRange(int64_t offset, uint32_t byteCount) { return m_file.LockRange(offset, byteCount); }
    bool UnlockRange(int64_t offset, uint32_t byteCount) { return m_file.UnlockRange(offset, byteCount); }
    bool Flush() { return m_file.Flush(); }
    bool SetLength(int64_t length) { return m_file.SetLength(length); }

    static bool IsHeldByAnotherOpener(const juxString& path);
    static bool Delete(const juxString& path);
    static bool Copy(const juxString& source, const juxString& target, bool failIfExists);
    static bool Move(const juxString& source, const juxString& target, bool keepExisting);
    // Flushes a closed file's data to the disk; false when it cannot be opened or flushed.
    static bool FlushFile(const juxString& path);
    // A failed open is logged as for Open, a missing file not with MissingFile::Expected.
    static bool ReadBytes(const juxString& path, void* buffer, uint32_t byteCount,
                          MissingFile missing = MissingFile::Failure);
    static bool WriteBytes(const juxString& path, const void* buffer, uint32_t byteCount);
    static int ReadFirstLine(const juxString& path, juxString& text, int maxChars);
    static bool WriteTextFile(const juxString& path, const juxString& text);

    static juxString GetFileName(const juxString& path);
    static juxString GetExtension(const juxString& path);
    static bool SplitPath(const juxString& path, juxString& drive, juxString& folder, juxString& name,
                          juxString& extension);
    static bool CreateFolder(const juxString& path);
    static juxString GetCurrentFolder();

    // The station root, ending in "/".
    static juxString GetProgramsDrive();
    // A path from stored data in the desktop's form (drive letter, backslashes) as a path under the
    // station root; see Win32File::TranslateStoredPath.
    static juxString TranslateStoredPath(const juxString& path);
    // The private temporary folder of this process, ending in "/", created when missing.
    static juxString GetTempFolder();
    static void GetTempFolderPath(juxString& path);

    static bool GetDriveList(std::vector<FileEntry>& entries);
    // pattern: "*.*" lists everything; see Win32File::ListFolder.
    static bool ListFolder(const juxString& folder, std::vector<FileEntry>& entries,
                           const juxString& pattern = u"*.*");

    // owner: the window id of the owning window, 0 for the main window. Empty texts are left to the
    // dialog's defaults.
    static bool ShowOpenDialog(uint64_t owner, std::vector<juxString>& paths, bool mustExist,
                               const juxString& title, const juxString& initialName,
                               const juxString& defaultExtension, const juxString& initialFolder);

  private:
    Win32File m_file;
};
