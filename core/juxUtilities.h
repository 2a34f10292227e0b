// Small shared helpers: which typed characters a text field takes, reading the first track of a swiped
// card, the loan payment formula, the system's text for the last error, the program's web page, the
// manual-restore notice, and formatting into a caller's fixed buffer.
#pragma once

#include "core/juxString.h"

#include <cstddef>

// The program's web page, opened by OpenProductWebSite.
inline constexpr const char16_t* kProductWebSite = u"https://www.juxgas.example/";

// 1 for every code unit that is text: any script's letters, digits, punctuation and symbols, the blank,
// and each half of a surrogate pair; 0 for the control codes (C0, DEL, C1) and U+FFFE, U+FFFF.
int IsTextInputChar(char16_t ch);

// A track "%B<number>^<LAST/FIRST>^<YYMM>...": 1 with the trimmed number, the name (each "/" a blank)
// and the four expiry characters; 0 (outputs empty) unless the track starts "%B", the expiry has four
// characters and number and name are not empty.
int ParseCardTrack1(const juxString& track, juxString& cardNumber, juxString& expiry, juxString& name);

// The monthly payment of a loan at a yearly rate in percent, also stored in payment: the principal for
// fewer than 1 period, principal / periods for a rate of at most 0.009 percent.
double LoanPayment(double principal, double ratePercent, int periods, double& payment);

// The system's message for the calling thread's last error number (errno).
juxString GetLastErrorText();

// Opens kProductWebSite with the desktop's browser; answers 1.
int OpenProductWebSite();

// The error box "Manual Restore.": restoring is not automated from the main window.
void ShowManualRestoreMessage();

// Copies text into buffer, cut to capacity - 1 units and always ended by a zero; answers the number of
// units written without the zero (0 for a capacity of 0, when nothing is written).
size_t CopyToBuffer(char16_t* buffer, size_t capacity, const juxString& text);

// Formats (juxString::Format: arguments checked by type) into the caller's array, cut to its size.
template <size_t N, typename... Args>
size_t FormatToBuffer(char16_t (&buffer)[N], const char16_t* format, const Args&... args) {
    juxString text;
    text.Format(format, args...);
    return CopyToBuffer(buffer, N, text);
}
