// Writing table language_dictionary into a language file and reading one back into it.
#include "shell/language/juxLanguageFile.h"

#include "core/juxApplication.h"
#include "core/juxDictionary.h"
#include "core/juxFile.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "db/juxDbFormat.h"
#include "db/juxScopedRecordset.h"
#include "shell/language/juxLabelTranslation.h"
#include "shell/language/juxLanguageSettings.h"
#include "ui/window/juxFrame.h"

#include <cstdint>

const std::array<const char16_t*, kLanguageFileSlotCount> kLanguageFileSlotColumns = {
    kLabelColumn, kTranslationColumn, u"english", u"spanish", u"french",  u"italian", u"german",
    u"arabic",    u"persian",         u"turkish", u"chinese", u"russian", u"other"};

namespace {

// The first language's slot: the eleven languages follow in the order of kLanguageNames.
constexpr std::size_t kFirstLanguageSlot = 2;
static_assert(kFirstLanguageSlot + kLanguageNames.size() == kLanguageFileSlotCount);

using Record = std::array<uint8_t, kLanguageFileRecordBytes>;

constexpr std::size_t SlotOffset(std::size_t slot) {
    return slot * kLanguageFileSlotBytes;
}

// The current row into a zeroed record. The text of a slot stops one unit short of the slot, so its
// NUL always follows; a cut never keeps the first half of a surrogate pair alone.
void FillRecord(juxDatabase& database, uint32_t recordset, Record& record) {
    record.fill(0);
    for (std::size_t slot = 0; slot < kLanguageFileSlotCount; ++slot) {
        juxString text;
        database.RecordsetGetFieldValue(recordset, kLanguageFileSlotColumns[slot], text);
        juxDbFormat::PutText(record.data(), SlotOffset(slot), kLanguageFileTextUnits * 2, text.View());
    }
}

// A slot's text: up to its first NUL, or all its units when it has none.
juxString SlotText(const Record& record, std::size_t slot) {
    return juxDbFormat::GetText(record.data(), SlotOffset(slot), kLanguageFileSlotBytes);
}

} // namespace

void ExportLanguageFile(const juxString& path) {
    juxDatabase* database = LoadedLanguageDatabase();
    if (database == nullptr) {
        return;
    }
    {
        juxFile existing;
        // Only asks whether the file is there: a new export file is the normal case.
        if (existing.Open(path, false, juxFile::MissingFile::Expected)) {
            existing.Close();
            if (juxAskQuestion(juxMainFrameOwner(),
                               u"The file you specified already exists, do you want to overwrite it?",
                               u"Confirm overwrite", kQuestionYesNo) != kAnswerYes) {
                return;
            }
        }
    }
    juxScopedRecordset recordset(*database);
    const uint32_t id = recordset.Id();
    if (!recordset.IsCreated() || !database->RecordsetOpen(id, kLanguageDictionaryTable) ||
        !database->RecordsetMoveFirst(id)) {
        return;
    }
    juxFile file;
    if (!file.Create(path, false)) {
        return;
    }
    bool failed = false;
    Record record;
    int64_t index = 0;
    for (int more = 1; more; more = database->RecordsetMoveNext(id), ++index) {
        FillRecord(*database, id, record);
        if (!file.Seek(index * static_cast<int64_t>(kLanguageFileRecordBytes)) ||
            !file.Write(record.data(), static_cast<uint32_t>(record.size()))) {
            failed = true;
            break;
        }
    }
    file.Close();
    if (failed) {
        juxShowError(0, path, u"Error exporting language file.");
    } else {
        juxShowInformation(0, path, u"Language file exported successfully.");
    }
}

void ImportLanguageFile(const juxString& path) {
    LoadedLanguageDatabase();
    juxFile file;
    if (!file.OpenExclusive(path, false)) {
        return;
    }
    Record record;
    while (file.Read(record.data(), static_cast<uint32_t>(record.size()))) {
        const juxString label = SlotText(record, 0);
        if (label.IsEmpty()) {
            continue;
        }
        juxDictionary texts;
        for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
            texts.Set(kLanguageNames[i], SlotText(record, kFirstLanguageSlot + i));
        }
        // A label that cannot be written leaves the others to go on.
        SaveLabelTranslations(label, texts);
    }
    file.Close();
    if (juxFrame* frame = g_theApp().GetMainFrame()) {
        frame->Repaint();
    }
}
