// The number fields' check before a save.
#include "ui/controls/juxNumberEntries.h"

#include "core/juxNumberText.h"
#include "ui/window/juxComponent.h"

// Checks the entries in order and stops at the first refusal, so one call shows at most one box.
// Blank entries are skipped before the number test, so a field that must be filled needs its own
// check.
bool juxCheckNumberEntries(juxComponent& owner, const std::vector<juxNumberEntry>& entries,
                           juxWholeNumbers whole) {
    for (const juxNumberEntry& entry : entries) {
        if (entry.text.Trimmed().IsEmpty()) {
            continue;
        }
        const bool number =
            whole == juxWholeNumbers::Yes ? juxIsWholeNumber(entry.text) : juxIsDecimalNumber(entry.text);
        if (!number) {
            owner.ShowError(juxNotANumberText(entry.name), juxString(u"Invalid entry"));
            return false;
        }
    }
    return true;
}
