// The fixed note that the login panel shows: a reminder box, which changes nothing.
#pragma once

inline constexpr const char16_t* kReCryptNoteText =
    u"Change the logic so newly added records using the new encryption do not get re-encrypted";

// A box without owner and with an empty title, OK only.
void ShowReCryptNote();
