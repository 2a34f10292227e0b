// Loading, creating and installing the field cipher's key file.
#include "core/juxFieldKey.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::optional<juxFieldKey>& InstalledKey() {
    static std::optional<juxFieldKey> key;
    return key;
}

juxString Reason(const char16_t* reason, const std::string& path) {
    return juxString(u"LoadOrCreate: ") + reason + Utf8ToWide(path);
}

juxString SystemReason(const char16_t* reason, const std::string& path, int error) {
    return Reason(reason, path) + u" (" + Utf8ToWide(std::strerror(error)) + u")";
}

// Reads the file, at most one byte more than a key; 0 = read, 1 = missing, 2 = unreadable (errno set).
int ReadKeyFile(const std::string& path, std::vector<uint8_t>& bytes) {
    struct stat state {};
    if (::stat(path.c_str(), &state) != 0) {
        return errno == ENOENT ? 1 : 2;
    }
    if (!S_ISREG(state.st_mode)) {
        errno = EINVAL;
        return 2;
    }
    errno = 0;
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file) {
        if (errno == 0) {
            errno = EACCES;
        }
        return 2;
    }
    // A sane key file is 16 bytes; reading one byte more is enough to tell a longer file.
    char buffer[juxFieldKey::Size + 1];
    file.read(buffer, sizeof buffer);
    if (file.bad()) {
        return 2;
    }
    bytes.assign(buffer, buffer + file.gcount());
    OPENSSL_cleanse(buffer, sizeof buffer);
    return 0;
}

bool WriteAll(int descriptor, const uint8_t* bytes, size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

// Writes the key to a private temporary file and links it into place: link fails when the file exists,
// so a key another workstation stored meanwhile is never overwritten, and no reader sees a part-written
// key. Answers 0 when created, EEXIST when someone else's file is there now, else the errno.
int CreateKeyFile(const std::string& folder, const std::string& path, const std::array<uint8_t, 16>& key) {
    std::string temporary = folder + "/.juxFieldKey.XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        return errno;
    }
    int result = 0;
    if (::fchmod(descriptor, S_IRUSR | S_IWUSR) != 0 || !WriteAll(descriptor, key.data(), key.size()) ||
        ::fsync(descriptor) != 0) {
        result = errno != 0 ? errno : EIO;
    }
    if (::close(descriptor) != 0 && result == 0) {
        result = errno;
    }
    if (result == 0 && ::link(temporary.c_str(), path.c_str()) != 0) {
        result = errno;
    }
    ::unlink(temporary.c_str());
    if (result == 0) {
        // Make the new directory entry durable; a failure here loses nothing already stored.
        const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (directory >= 0) {
            ::fsync(directory);
            ::close(directory);
        }
    }
    return result;
}

} // namespace

juxFieldKey::~juxFieldKey() {
    OPENSSL_cleanse(m_bytes.data(), m_bytes.size());
}

bool juxFieldKey::LoadOrCreate(const juxString& folder, juxFieldKey& key, juxString& error) {
    const std::string folderPath = folder.ToUtf8();
    const std::string path = folderPath + "/" + juxString(FileName).ToUtf8();
    struct stat folderState {};
    if (folderPath.empty() || ::stat(folderPath.c_str(), &folderState) != 0 ||
        !S_ISDIR(folderState.st_mode)) {
        error = Reason(u"The key folder does not exist: ", folderPath);
        return false;
    }
    // Two rounds: when another workstation creates the file between our read and our create, read theirs.
    for (int round = 0; round < 2; ++round) {
        std::vector<uint8_t> bytes;
        const int read = ReadKeyFile(path, bytes);
        if (read == 2) {
            error = SystemReason(u"Cannot read the key file ", path, errno);
            return false;
        }
        if (read == 0) {
            if (bytes.size() != Size) {
                OPENSSL_cleanse(bytes.data(), bytes.size());
                error = Reason(u"The key file is damaged (it must hold exactly 16 bytes): ", path);
                return false;
            }
            std::array<uint8_t, Size> loaded{};
            std::memcpy(loaded.data(), bytes.data(), Size);
            OPENSSL_cleanse(bytes.data(), bytes.size());
            key = juxFieldKey(loaded);
            OPENSSL_cleanse(loaded.data(), loaded.size());
            return true;
        }
        std::array<uint8_t, Size> fresh{};
        if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1) {
            error = Reason(u"No random bytes for a new key file ", path);
            return false;
        }
        const int created = CreateKeyFile(folderPath, path, fresh);
        if (created == 0) {
            key = juxFieldKey(fresh);
            OPENSSL_cleanse(fresh.data(), fresh.size());
            return true;
        }
        OPENSSL_cleanse(fresh.data(), fresh.size());
        if (created != EEXIST) {
            error = SystemReason(u"Cannot create the key file ", path, created);
            return false;
        }
    }
    error = Reason(u"Cannot read the key file ", path);
    return false;
}

void juxFieldKey::Install(const juxFieldKey& key) {
    InstalledKey() = key;
}

void juxFieldKey::Uninstall() {
    InstalledKey().reset();
}

const juxFieldKey* juxFieldKey::GetInstalled() {
    const std::optional<juxFieldKey>& key = InstalledKey();
    return key ? &*key : nullptr;
}
