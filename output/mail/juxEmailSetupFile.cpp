#include "output/mail/juxEmailSetupFile.h"

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "core/juxFile.h"
#include "core/juxLog.h"
#include "platform/files/PrivateFileReplacement.h"

#include <string>

namespace {

constexpr const char16_t* kFileName = u"emailsetup.dat";

} // namespace

juxString GetEmailSetupPath() {
    juxString folder = g_theApp().GetApplicationFolder();
    if (folder.IsEmpty()) {
        folder = juxFile::GetProgramsDrive() + juxApplication::ApplicationFolderName;
    }
    return folder + u"/" + kFileName;
}

int LoadEmailSetup(EmailSetupRecord& record) {
    return LoadEmailSetup(GetEmailSetupPath(), record);
}

int LoadEmailSetup(const juxString& path, EmailSetupRecord& record) {
    // No file until the mail server setup is first saved.
    if (!juxFile::ReadBytes(path, record.Bytes().data(), EmailSetupRecord::kSize,
                            juxFile::MissingFile::Expected)) {
        return 0;
    }
    const juxString cipherText = record.GetText(EmailSetupRecord::kPassword);
    if (!cipherText.IsEmpty()) {
        // Base64 of at most 255 characters deciphers to at most 191 bytes, so the plain text fits its slot.
        record.SetText(EmailSetupRecord::kPassword, DecryptFromBase64(cipherText.ToUtf8()));
    }
    return 1;
}

bool SaveEmailSetup(const EmailSetupRecord& record) {
    return SaveEmailSetup(GetEmailSetupPath(), record);
}

bool SaveEmailSetup(const juxString& path, const EmailSetupRecord& record) {
    std::string reason;
    if (ReplacePrivateFile(path.ToUtf8(), record.Bytes().data(), record.Bytes().size(), &reason)) {
        return true;
    }
    juxLogLine(path + u": the e-mail settings were not saved (" + Utf8ToJuxString(reason) + u")");
    return false;
}
