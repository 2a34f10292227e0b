// The installation's key of the field cipher: 16 bytes kept in the key file "juxFieldKey.dat" of the
// application folder (docs/formats/field-key.md). Every workstation that shares one database must hold
// the same file; a different key makes every stored enciphered value unreadable.
//
// Start-up loads the file (creating it with fresh random bytes when it is missing) and installs the key;
// from then on the field cipher uses the installed key. No key is built into the program, and the key
// is never written anywhere but its own file.
#pragma once

#include "core/juxString.h"

#include <array>
#include <cstddef>
#include <cstdint>

class juxFieldKey {
  public:
    static constexpr size_t Size = 16;
    static constexpr const char16_t* FileName = u"juxFieldKey.dat";

    // All zero bytes: a placeholder to be filled by LoadOrCreate, never a key to encipher with.
    juxFieldKey() = default;
    explicit juxFieldKey(const std::array<uint8_t, Size>& bytes) : m_bytes(bytes) {}
    juxFieldKey(const juxFieldKey&) = default;
    juxFieldKey& operator=(const juxFieldKey&) = default;
    // Wipes the bytes.
    ~juxFieldKey();

    const std::array<uint8_t, Size>& GetBytes() const { return m_bytes; }

    // Reads folder + "/" + FileName into key. When the file does not exist, makes a new key of random
    // bytes and creates the file with it, readable and writable by its owner only (mode 0600); when two
    // workstations create it at once, both end with the one key that was stored first. A file of any
    // length but 16 bytes is reported and left untouched, never replaced. On failure key is unchanged and
    // error holds "LoadOrCreate: reason".
    static bool LoadOrCreate(const juxString& folder, juxFieldKey& key, juxString& error);

    // The key that EncryptText and its siblings use. Install once at start-up; Uninstall forgets it.
    static void Install(const juxFieldKey& key);
    static void Uninstall();
    // The installed key, or null when none is installed; valid until the next Install or Uninstall.
    static const juxFieldKey* GetInstalled();

  private:
    std::array<uint8_t, Size> m_bytes{};
};
