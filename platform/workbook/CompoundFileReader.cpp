/*
 * Loads the file into one buffer, has its structure checked, and only then lets libgsf open that
 * same buffer. The container's children are searched by name, and the one found is copied out in
 * chunks. Each stage stops the read with its own reason, and the buffer has to stay alive until
 * libgsf's objects are gone.
 */
#include "platform/workbook/CompoundFileReader.h"

#include "platform/workbook/BiffWorkbookWriter.h"
#include "platform/workbook/CompoundFileCheck.h"
#include "platform/workbook/GsfRef.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>

namespace platform {

namespace {

// The stream name of Excel 5.0 and 95 workbooks.
constexpr const char* kBiff5StreamName = "Book";
// Bytes read from the stream at a time.
constexpr size_t kReadChunk = 1 << 16;

// Folds only ASCII letters and ignores the locale; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char ch) {
            return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the file cannot be opened: " + std::string(std::strerror(errno));
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = "the file cannot be read";
        return false;
    }
    return true;
}

// Takes over the error and frees it, so the message is copied first. A null error is accepted.
std::string GsfReason(GError* gerror) {
    std::string reason =
        gerror != nullptr && gerror->message != nullptr ? gerror->message : "no reason given";
    if (gerror != nullptr) {
        g_error_free(gerror);
    }
    return reason;
}

} // namespace

bool ReadCompoundFileStream(const std::string& path, std::string& stream, std::string& error) {
    // Cleared up front so that the early returns leave it empty.
    stream.clear();
    if (path.empty()) {
        error = "no path";
        return false;
    }
    std::string bytes;
    // The order matters: the check must pass before libgsf is given the bytes.
    if (!ReadWholeFile(path, bytes, error) || !CheckCompoundFile(bytes, error)) {
        return false;
    }
    // FALSE leaves ownership of the buffer here, so libgsf neither copies nor frees it. Since
    // bytes is declared before the references, it is destroyed after them.
    GsfRef<GsfInput> input(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                                static_cast<gsf_off_t>(bytes.size()), FALSE));
    if (!input) {
        error = "the file cannot be read into memory";
        return false;
    }
    GError* gerror = nullptr;
    GsfRef<GsfInfile> container(gsf_infile_msole_new(input.Get(), &gerror));
    if (!container) {
        error = "the compound file cannot be read: " + GsfReason(gerror);
        return false;
    }
    int found = -1;
    bool biff5 = false;
    const int children = gsf_infile_num_children(container.Get());
    for (int i = 0; i < children; ++i) {
        const char* name = gsf_infile_name_by_index(container.Get(), i);
        if (name == nullptr) {
            continue;
        }
        // The first match wins; later children with the same name are ignored.
        if (found < 0 && EqualsNoCase(name, kWorkbookStreamName)) {
            found = i;
        }
        // Used only to word the refusal. A file holding both streams is read through its Workbook
        // stream.
        biff5 = biff5 || EqualsNoCase(name, kBiff5StreamName);
    }
    if (found < 0) {
        error =
            biff5 ? "the workbook is in the Excel 5.0/95 format (BIFF5/BIFF7), which is not read: save it in "
                    "the Excel 97-2003 format (BIFF8)"
                  : "the compound file holds no Workbook stream: it is not an Excel workbook";
        return false;
    }
    GsfRef<GsfInput> child(gsf_infile_child_by_index(container.Get(), found));
    if (!child) {
        error = "the Workbook stream cannot be opened: its sectors do not hold it";
        return false;
    }
    // The check holds every stream's size within the file's.
    const gsf_off_t size = gsf_input_size(child.Get());
    // The size is signed, so a negative one is refused before the cast. The upper bound keeps the
    // resize below from exceeding the file's own size.
    if (size < 0 || static_cast<uint64_t>(size) > bytes.size()) {
        error = "the Workbook stream claims more bytes than the file holds";
        return false;
    }
    stream.resize(static_cast<size_t>(size));
    // A stream of 150000 bytes is read as 65536, 65536 and 18928. An empty stream skips the loop
    // and succeeds.
    for (size_t done = 0; done < stream.size();) {
        const size_t take = std::min(kReadChunk, stream.size() - done);
        if (gsf_input_read(child.Get(), take, reinterpret_cast<guint8*>(stream.data() + done)) == nullptr) {
            // The buffer already has its full size here, so it is emptied again to keep partial
            // data from the caller.
            stream.clear();
            error = "the Workbook stream is cut short at byte " + std::to_string(done) + " of " +
                    std::to_string(size);
            return false;
        }
        done += take;
    }
    return true;
}

} // namespace platform
