// The small shared helpers of juxUtilities.h.
#include "core/juxUtilities.h"

#include "core/juxApplication.h"
#include "core/juxShellOpen.h"

#include <cerrno>
#include <cmath>
#include <system_error>

int IsTextInputChar(char16_t ch) {
    // Every character of every script is text ("€", "—", the halves of a surrogate pair, one by one);
    // only the C0 and C1 control codes and the two noncharacters at the end of the plane are not.
    if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F) || ch == 0xFFFE || ch == 0xFFFF) {
        return 0;
    }
    return 1;
}

int ParseCardTrack1(const juxString& track, juxString& cardNumber, juxString& expiry, juxString& name) {
    cardNumber = juxString();
    expiry = juxString();
    name = juxString();
    if (track.GetLength() < 2 || track.GetAt(0) != u'%' || track.GetAt(1) != u'B') {
        return 0;
    }
    const std::u16string_view text = track.View().substr(2);
    const size_t first = text.find(u'^');
    if (first == std::u16string_view::npos) {
        return 0;
    }
    const size_t second = text.find(u'^', first + 1);
    if (second == std::u16string_view::npos) {
        return 0;
    }
    juxString number(text.substr(0, first));
    juxString holder(text.substr(first + 1, second - first - 1));
    juxString date(text.substr(second + 1, 4));
    number.Trim();
    holder.Trim();
    date.Trim();
    if (date.GetLength() != 4 || number.IsEmpty() || holder.IsEmpty()) {
        return 0;
    }
    // The track writes the name as last name, "/", first name.
    holder.Replace(u"/", u" ");
    cardNumber = number;
    expiry = date;
    name = holder;
    return 1;
}

double LoanPayment(double principal, double ratePercent, int periods, double& payment) {
    if (periods < 1) {
        payment = principal;
    } else if (ratePercent <= 0.009) {
        payment = principal / periods;
    } else {
        // A monthly rate from a yearly percentage.
        const double rate = ratePercent / 100.0 / 12.0;
        const double factor = std::pow(1.0 + rate, periods);
        payment = rate * principal * factor / (factor - 1.0);
    }
    return payment;
}

juxString GetLastErrorText() {
    const int error = errno;
    return Utf8ToWide(std::system_category().message(error));
}

int OpenProductWebSite() {
    juxOpenWithShell(kProductWebSite);
    return 1;
}

void ShowManualRestoreMessage() {
    ShowErrorMessage(
        u"Please copy the backup file manually over the current file. Make sure your application "
        u"is shut down before you do that.",
        u"Manual Restore.");
}

size_t CopyToBuffer(char16_t* buffer, size_t capacity, const juxString& text) {
    if (!buffer || capacity == 0) {
        return 0;
    }
    const std::u16string_view view = text.View();
    const size_t count = view.size() < capacity - 1 ? view.size() : capacity - 1;
    view.copy(buffer, count);
    buffer[count] = u'\0';
    return count;
}
