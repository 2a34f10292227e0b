// The station's SMTP account as the file "emailsetup.dat" holds it: one record of 2764 bytes, UTF-16LE
// texts in fixed slots and two one-unit flags (docs/formats/emailsetup.md). The record is the file's
// image: a program reads its fields through the accessors below and never by laying a structure over
// the bytes, and every byte no field fills stays zero.
//
// After LoadEmailSetup the password slot holds the plain password; in the file, and in a record about
// to be saved, it holds the field cipher's base64 text. Neither form is ever logged or shown.
#pragma once

#include "core/juxString.h"

#include <array>
#include <cstdint>

class EmailSetupRecord {
  public:
    static constexpr int kSize = 2764;

    // The text slots: byte offset and size.
    struct Slot {
        int offset;
        int bytes;
    };
    static constexpr Slot kSenderAddress{0, 512};
    static constexpr Slot kSmtpHost{512, 512};
    static constexpr Slot kSmtpPort{1024, 200};
    static constexpr Slot kUserName{1224, 512};
    static constexpr Slot kPassword{1736, 512};
    static constexpr Slot kMailClientProfile{2248, 512};
    // Single UTF-16 units without a terminator: "Y" or "N".
    static constexpr int kMailClientFlagOffset = 2760;
    static constexpr int kSslFlagOffset = 2762;

    // Every byte zero.
    EmailSetupRecord() = default;

    // The text of a slot up to its NUL; a slot without one (a damaged file) is read to its end.
    juxString GetText(Slot slot) const;
    // The slot cleared and the text written with its NUL; false, and the slot as it was, when the text
    // and its NUL do not fit (a slot of 512 bytes takes 255 units).
    bool SetText(Slot slot, const juxString& text);
    // The most units a slot takes, its NUL not counted.
    static constexpr int MaxUnits(Slot slot) { return slot.bytes / 2 - 1; }

    // Set only when the unit is exactly "Y".
    bool UsesMailClient() const { return IsFlagSet(kMailClientFlagOffset); }
    bool UsesSsl() const { return IsFlagSet(kSslFlagOffset); }
    // "Y" or "N".
    void SetUsesMailClient(bool on) { SetFlag(kMailClientFlagOffset, on); }
    void SetUsesSsl(bool on) { SetFlag(kSslFlagOffset, on); }

    const std::array<uint8_t, kSize>& Bytes() const { return m_bytes; }
    std::array<uint8_t, kSize>& Bytes() { return m_bytes; }

  private:
    bool IsFlagSet(int offset) const { return m_bytes[offset] == 'Y' && m_bytes[offset + 1] == 0; }
    void SetFlag(int offset, bool on);

    std::array<uint8_t, kSize> m_bytes{};
};
