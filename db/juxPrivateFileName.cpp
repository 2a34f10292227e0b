/*
 * Finds a file name that is free by testing and creating in turn, drawing a new number from the
 * shared recordset counter whenever a name turns out to be taken.
 */
#include "db/juxPrivateFileName.h"

#include "db/juxDatabase.h"

#include <filesystem>
#include <system_error>

namespace {

bool PathExists(const juxString& path) {
    std::error_code ignored;
    // symlink_status: a dangling link of that name also makes an exclusive create fail.
    return std::filesystem::exists(std::filesystem::symlink_status(path.ToUtf8(), ignored));
}

} // namespace

juxString CreateUnderFreeName(uint32_t number, int attempts, const std::function<juxString(uint32_t)>& pathOf,
                              const std::function<bool(const juxString&)>& create) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const juxString path = pathOf(number);
        if (!PathExists(path)) {
            if (create(path)) {
                return path;
            }
            // A name that exists now was taken between the test and the create, so the next number
            // is tried; one still absent means the create failed for another reason.
            if (!PathExists(path)) {
                return juxString();
            }
        }
        number = static_cast<uint32_t>(juxDatabase::NextRecordsetId());
    }
    return juxString();
}
