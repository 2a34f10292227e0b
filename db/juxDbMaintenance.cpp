// The record-file database's backup, restore and rebuild of the data file
// (docs/formats/record-file-backup.md).
#include "db/juxDb.h"

#include "core/juxDateTime.h"
#include "core/juxGlobals.h"
#include "core/juxMessageBox.h"
#include "db/juxDbRebuild.h"

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace juxDbFormat;

// ==== Backup, restore and rebuild ====================================================================

namespace {

// The trailing slash belongs to the value: GetBackupFolder and RebuildInto put it behind a root,
// and file names are then appended with no separator of their own.
constexpr const char16_t* BackupFolderName = u"QuillmarBackups/";
constexpr const char16_t* TitleError = u"Error!";
constexpr const char16_t* TextNotConnectedBox = u"Not connected to the database.";
constexpr const char16_t* TextBackupNotCreated =
    u"Error backing up the database. Could not create the backup file.";
constexpr const char16_t* TitleRebuildError = u"Error rebuilding database";
constexpr const char16_t* TextRebuildError = u"An error occured during the rebuild process.";
// 1 MiB. A file of 2.5 MiB is copied in three rounds of 1, 1 and 0.5 MiB, so memory use does not
// grow with the database.
constexpr size_t CopyBlockSize = size_t{1} << 20;

// Makes the backup folder (and its missing parents) when it is missing, readable by its owner only.
bool MakeBackupFolder(const juxString& folder) {
    // The overloads taking an error_code are used throughout, so a path that cannot be examined
    // reads as no directory instead of throwing.
    std::error_code error;
    const std::filesystem::path path(folder.ToUtf8());
    if (!std::filesystem::is_directory(path, error)) {
        if (!juxFile::CreateFolder(folder)) {
            return false;
        }
        // Reached just for a folder made here; one that was already there keeps the mode it has.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    return std::filesystem::is_directory(path, error);
}

// A copy of the whole database is for its owner's eyes only.
bool MakePrivateFile(const juxString& path) {
    std::error_code error;
    std::filesystem::permissions(path.ToUtf8(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, error);
    return !error;
}

// Copies size bytes from the start of source to the start of target, wherever the two files stood
// before. A negative size is refused, and a size of 0 succeeds without reading or writing. After a
// false the target may hold part of the data, so the caller has to delete it.
bool CopyBlocks(juxFile& source, juxFile& target, int64_t size) {
    std::vector<uint8_t> block(CopyBlockSize);
    if (size < 0 || !source.Seek(0) || !target.Seek(0)) {
        return false;
    }
    for (int64_t offset = 0; offset < size;) {
        // The last round is cut to what is left. As the value cannot exceed CopyBlockSize, the
        // narrowing to 32 bits loses nothing even for a file larger than 4 GiB.
        const auto count =
            static_cast<uint32_t>(std::min<int64_t>(static_cast<int64_t>(block.size()), size - offset));
        if (!source.Read(block.data(), count) || !target.Write(block.data(), count)) {
            return false;
        }
        offset += count;
    }
    return true;
}

} // namespace

// The result ends in a slash whether or not drive did: "/mnt/disk" and "/mnt/disk/" both give
// "/mnt/disk/QuillmarBackups/".
juxString juxDb::GetBackupFolder(const juxString& drive) {
    // A "drive" is a mount point; the station root stands where the design has the program's drive.
    juxString root = drive.IsEmpty() ? juxFile::GetProgramsDrive() : drive;
    if (!root.EndsWith(u"/", 1)) {
        root += u"/";
    }
    return root + BackupFolderName;
}

// A stamp source, when one is set, replaces the clock, which makes the names of backups and kept
// files predictable.
juxString juxDb::NowStamp() const {
    if (m_stampSource) {
        return m_stampSource();
    }
    juxString stamp;
    GetNowStamp(stamp);
    return stamp;
}

// The result of the opening is not passed on; a caller that needs to know whether the database
// came back has to look at m_open.
void juxDb::Reopen(const juxString& path) {
    OpenDatabase(path, juxString(), -1, juxString(), juxString());
}

// Closes the database, copies its file under exclusive access and opens it again. Each way out
// after CloseDatabase passes through Reopen first, and a new early return must do the same. The
// answer is 1 when the copy is complete and flushed, otherwise 0 after an error box.
int juxDb::BackupDatabase(const juxString& drive) {
    if (!m_open) {
        juxShowError(0, TextNotConnectedBox, TitleError);
        return 0;
    }
    // Path and base name are copied before the close, so nothing below depends on what
    // CloseDatabase leaves in the members.
    const juxString dataPath = m_dataFilePath;
    const juxString baseName = m_baseName;
    CloseDatabase();
    // The database is reopened before any box: a box's loop must never find it closed.
    juxFile source;
    if (!source.OpenExclusive(dataPath, false)) {
        Reopen(dataPath);
        juxShowError(0,
                     u"Error backing up the database. This database file is currently open by another "
                     u"application.",
                     TitleError);
        return 0;
    }
    const int64_t size = source.GetSize();
    const juxString stamp = NowStamp();
    // The folder must come out absolute: a drive without a leading slash fails the first test
    // below, before any folder or file is made.
    const juxString folder = GetBackupFolder(drive);
    const juxString target = folder + baseName + u"_" + stamp + u".jbk";
    juxFile copy;
    // Created new: a backup of the same second is refused, never replaced.
    if (!folder.StartsWith(u"/", 1) || !MakeBackupFolder(folder) || !copy.Create(target, true)) {
        source.Close();
        Reopen(dataPath);
        juxShowError(0, TextBackupNotCreated, TitleError);
        return 0;
    }
    // The mode is narrowed while the copy is still empty, so none of the data is ever stored under
    // wider permissions.
    bool copied = MakePrivateFile(target) && CopyBlocks(source, copy, size);
    // Close stands on the left of && so that it runs after a failed copy too; a close that fails
    // spoils the backup as well.
    copied = copy.Close() && copied;
    copied = copied && juxFile::FlushFile(target);
    source.Close();
    if (!copied) {
        // An incomplete copy is removed, so that it cannot be taken for a usable backup later.
        juxFile::Delete(target);
    }
    Reopen(dataPath);
    if (!copied) {
        juxShowError(0, TextBackupNotCreated, TitleError);
        return 0;
    }
    juxShowInformation(
        0, target + u"\n The system will next attempt to rebuild the database, press OK to continue.",
        u"A database backup was created in...");
    return 1;
}

int juxDb::RestoreDatabase(const juxString&) {
    if (m_attachedToSql) {
        return 0;
    }
    if (!m_open) {
        juxShowError(0, TextNotConnectedBox, TitleError);
        return 0;
    }
    const juxString dataPath = m_dataFilePath;
    CloseDatabase();
    juxFile file;
    if (!file.OpenExclusive(dataPath, false)) {
        Reopen(dataPath);
        juxShowError(0,
                     u"Error restoring the database. This database file is currently open by another "
                     u"application.",
                     TitleError);
        return 0;
    }
    file.Close();
    Reopen(dataPath);
    return m_open ? 1 : 0;
}

// Expects the database to be closed already, as it opens the data file exclusively itself. Busy
// means that this opening failed and nothing was created. The failures after the new file is
// created delete it again and leave the old data file in place. Done means that the rebuilt file
// now carries the data file's name.
juxDb::RebuildOutcome juxDb::RebuildInto(const juxString& dataPath, const juxString& rebuildPath,
                                         juxString& reason, std::vector<juxString>& notes) {
    juxFile old;
    if (!old.OpenExclusive(dataPath, false)) {
        reason = u"Unable to open specified file.";
        return RebuildOutcome::Busy;
    }
    juxFile fresh;
    if (!fresh.Create(rebuildPath, false)) {
        reason = u"Unable to create a file to store the rebuilt database.";
        return RebuildOutcome::Failed;
    }
    juxDbRebuild work(old, fresh);
    const bool written = work.Run();
    notes = work.GetNotes();
    notes.push_back(u"RebuildDatabase: " + juxString::FromInt64(work.GetCopiedRows()) + u" rows copied, " +
                    juxString::FromInt64(work.GetSkippedRows()) + u" deleted or without table left out");
    old.Close();
    // Closed before the result is looked at, so the file is no longer open when it is flushed by
    // path or deleted.
    const bool closed = fresh.Close();
    if (!written || !closed || !juxFile::FlushFile(rebuildPath)) {
        juxFile::Delete(rebuildPath);
        reason = work.GetReason();
        return RebuildOutcome::Failed;
    }
    // The rename puts a new file under the old name, so the old file's mode is carried over first.
    // A failure here does not stop the rebuild.
    std::error_code error;
    const auto permissions = std::filesystem::status(dataPath.ToUtf8(), error).permissions();
    if (!error) {
        std::filesystem::permissions(rebuildPath.ToUtf8(), permissions, error);
    }

    // The old file is copied to the backup folder first and the rebuilt one then renamed over it, so a
    // data file is in place at every moment and a failure on the way leaves the old one.
    const juxString folder = juxFile::GetProgramsDrive() + BackupFolderName;
    const juxString kept = folder + u"old" + NowStamp() + u".bak";
    if (!MakeBackupFolder(folder) || !juxFile::Copy(dataPath, kept, false) || !MakePrivateFile(kept) ||
        !juxFile::FlushFile(kept)) {
        juxFile::Delete(kept);
        juxFile::Delete(rebuildPath);
        reason = u"Unable to keep the old database file as " + kept;
        return RebuildOutcome::Failed;
    }
    if (!juxFile::Move(rebuildPath, dataPath, false)) {
        juxFile::Delete(rebuildPath);
        // The data file was not replaced, so the extra copy of it is not needed.
        juxFile::Delete(kept);
        reason = u"Unable to put the rebuilt database in place.";
        return RebuildOutcome::Failed;
    }
    notes.push_back(u"RebuildDatabase: the old database file is kept as " + kept);
    return RebuildOutcome::Done;
}

// Runs in a fixed order: question, backup, close, RebuildInto, reopen, log lines, result box. The
// database is opened again before the result is shown, whatever the outcome was.
int juxDb::RebuildDatabase() {
    if (!m_open) {
        juxShowError(0, TextNotConnectedBox, TitleError);
        return 0;
    }
    const juxString dataPath = m_dataFilePath;
    // Beside the data file, so that the rename over it stays on one file system.
    const juxString rebuildPath = m_folder + m_baseName + u".jrb";
    if (juxAskQuestion(0,
                       u"Before rebuilding the database, make sure no other user is currently running this "
                       u"application.\n\nAre you ready for the Rebuild?",
                       u"Confirm Database Rebuild", kQuestionYesNo) != kAnswerYes) {
        return 0;
    }
    // The second question comes up just when the backup answered 0, after the backup's own error
    // box. Answering anything but yes ends here with the database as BackupDatabase reopened it.
    if (!BackupDatabase(juxString()) &&
        juxAskQuestion(
            0,
            u"An error occured during the backup of the database.\n Do you wish to proceed with the "
            u"rebuild anyway without a backup?",
            u"Confirm Rebuild", kQuestionYesNo) != kAnswerYes) {
        return 0;
    }
    // Tested again because the backup closed and reopened the database, and that reopening may
    // have failed.
    if (m_open) {
        CloseDatabase();
    }
    juxString reason;
    std::vector<juxString> notes;
    const RebuildOutcome outcome = RebuildInto(dataPath, rebuildPath, reason, notes);
    Reopen(dataPath);
    // After the reopen, which empties the log and replaces the last error text.
    for (const juxString& note : notes) {
        m_log.WriteLine(note);
    }
    if (!reason.IsEmpty()) {
        SetLastErrorText(reason);
    }
    switch (outcome) {
    case RebuildOutcome::Busy:
        juxShowError(0,
                     u"Error rebuilding the database. This database file is currently open by another "
                     u"application.",
                     TitleError);
        return 0;
    case RebuildOutcome::Failed:
        juxShowError(0, TextRebuildError, TitleRebuildError);
        return 0;
    case RebuildOutcome::Done:
        break;
    }
    juxShowInformation(0, u"The database rebuild completed successfully, please restart the application.",
                       u"Database Rebuild Status");
    return 1;
}
