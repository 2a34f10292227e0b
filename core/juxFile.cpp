// The file object's forwarding to the platform file layer, converting paths and texts at the edge.
#include "core/juxFile.h"

namespace {

// Every text the layer hands back passes through here, while ToUtf8 converts on the way in. A new
// forwarder needs both directions.
juxString Wide(const std::string& utf8) {
    return Utf8ToWide(utf8);
}

} // namespace

// The three opens act on this object's own m_file; the static operations below take a path and
// never touch it, so they neither see nor change what the object has open.
bool juxFile::Create(const juxString& path, bool failIfExists) {
    return m_file.Create(path.ToUtf8(), failIfExists);
}

bool juxFile::Open(const juxString& path, bool createIfMissing, MissingFile missing) {
    return m_file.Open(path.ToUtf8(), createIfMissing, missing);
}

bool juxFile::OpenExclusive(const juxString& path, bool createIfMissing, MissingFile missing) {
    return m_file.OpenExclusive(path.ToUtf8(), createIfMissing, missing);
}

bool juxFile::Delete(const juxString& path) {
    return Win32File::Delete(path.ToUtf8());
}

bool juxFile::Copy(const juxString& source, const juxString& target, bool failIfExists) {
    return Win32File::Copy(source.ToUtf8(), target.ToUtf8(), failIfExists);
}

bool juxFile::Move(const juxString& source, const juxString& target, bool keepExisting) {
    return Win32File::Move(source.ToUtf8(), target.ToUtf8(), keepExisting);
}

bool juxFile::FlushFile(const juxString& path) {
    return Win32File::FlushFile(path.ToUtf8());
}

bool juxFile::ReadBytes(const juxString& path, void* buffer, uint32_t byteCount, MissingFile missing) {
    return Win32File::ReadBytes(path.ToUtf8(), buffer, byteCount, missing);
}

// Only the path is converted. The buffer goes through byte for byte, unlike the text of
// WriteTextFile, which is written as UTF-8.
bool juxFile::WriteBytes(const juxString& path, const void* buffer, uint32_t byteCount) {
    return Win32File::WriteBytes(path.ToUtf8(), buffer, byteCount);
}

int juxFile::ReadFirstLine(const juxString& path, juxString& text, int maxChars) {
    std::string utf8;
    // The count is the layer's own answer and is not taken from the converted text, whose length
    // can differ: "é" is two bytes in UTF-8 but one char16_t.
    const int count = Win32File::ReadFirstLine(path.ToUtf8(), utf8, maxChars);
    // Assigned whatever the count says, so the caller's earlier text is gone even when nothing was
    // read.
    text = Wide(utf8);
    return count;
}

bool juxFile::WriteTextFile(const juxString& path, const juxString& text) {
    return Win32File::WriteTextFile(path.ToUtf8(), text.ToUtf8());
}

juxString juxFile::GetFileName(const juxString& path) {
    return Wide(Win32File::GetFileName(path.ToUtf8()));
}

juxString juxFile::GetExtension(const juxString& path) {
    return Wide(Win32File::GetExtension(path.ToUtf8()));
}

bool juxFile::SplitPath(const juxString& path, juxString& drive, juxString& folder, juxString& name,
                        juxString& extension) {
    std::string parts[4];
    // The path is converted before the outputs are assigned, so a caller may pass the same string
    // as path and as one of the parts.
    const bool ok = Win32File::SplitPath(path.ToUtf8(), parts[0], parts[1], parts[2], parts[3]);
    // All four outputs are overwritten even when the split is answered false; a part the layer
    // left alone comes out empty.
    drive = Wide(parts[0]);
    folder = Wide(parts[1]);
    name = Wide(parts[2]);
    extension = Wide(parts[3]);
    return ok;
}

bool juxFile::IsHeldByAnotherOpener(const juxString& path) {
    return Win32File::IsHeldByAnotherOpener(path.ToUtf8());
}

bool juxFile::CreateFolder(const juxString& path) {
    return Win32File::CreateFolder(path.ToUtf8());
}

juxString juxFile::GetCurrentFolder() {
    std::string out;
    // The layer both takes a string to fill and returns a text; the returned one is the result
    // here.
    return Wide(Win32File::GetCurrentFolder(out));
}

juxString juxFile::GetProgramsDrive() {
    return Wide(Win32File::GetProgramsDrive());
}

juxString juxFile::TranslateStoredPath(const juxString& path) {
    return Wide(Win32File::TranslateStoredPath(path.ToUtf8()));
}

juxString juxFile::GetTempFolder() {
    return Wide(Win32File::GetTempFolderPath());
}

void juxFile::GetTempFolderPath(juxString& path) {
    // Goes through GetTempFolder so that both forms give the same folder.
    path = GetTempFolder();
}

bool juxFile::GetDriveList(std::vector<FileEntry>& entries) {
    // FileEntry is the layer's own type, so the entries go back as the layer filled them, with no
    // conversion of the texts in them.
    return Win32File::GetDriveList(entries);
}

bool juxFile::ListFolder(const juxString& folder, std::vector<FileEntry>& entries, const juxString& pattern) {
    // The layer takes the list first and the folder second, the reverse of this method.
    return Win32File::ListFolder(entries, folder.ToUtf8(), pattern.ToUtf8());
}

bool juxFile::ShowOpenDialog(uint64_t owner, std::vector<juxString>& paths, bool mustExist,
                             const juxString& title, const juxString& initialName,
                             const juxString& defaultExtension, const juxString& initialFolder) {
    Win32File::OpenDialogRequest request;
    request.ownerWindow = owner;
    request.mustExist = mustExist;
    request.title = title.ToUtf8();
    request.initialName = initialName.ToUtf8();
    request.defaultExtension = defaultExtension.ToUtf8();
    request.initialFolder = initialFolder.ToUtf8();
    std::vector<std::string> chosen;
    const bool ok = Win32File::ShowOpenDialog(request, chosen);
    // Cleared only after the dialog has returned, and also when it answers false: the caller's
    // earlier list never survives the call.
    paths.clear();
    for (const std::string& path : chosen) {
        paths.push_back(Wide(path));
    }
    return ok;
}
