// This workstation's cash drawer settings file, juxDrawer.dat in the application folder: one record of
// 902 bytes, four UTF-16 little-endian texts and four one-unit flags (docs/formats/cash-drawer.md has
// the offsets). The record is read from a file opened read-only and replaced whole on save, so a save
// that fails leaves the previous settings as they were.
//
// It does not: open the drawer (CashDrawerOpening.h) or know the setup dialog.
#pragma once

#include "core/CASHDRAWERSETTINGS.h"
#include "core/juxString.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The record's size and the offsets and byte sizes of its fields (docs/formats/cash-drawer.md).
namespace CashDrawerRecord {
constexpr size_t kBytes = 902;
constexpr size_t kReceiptPrinterOffset = 0;
constexpr size_t kPortOffset = 2;
constexpr size_t kPortBytes = 100;
constexpr size_t kPortTypeOffset = 102;
constexpr size_t kPortTypeBytes = 100;
constexpr size_t kCodesOffset = 202;
constexpr size_t kCodesBytes = 600;
constexpr size_t kReservedOffset = 802;
constexpr size_t kReservedBytes = 60;
constexpr size_t kOpenOnSaveOffset = 862;
constexpr size_t kShowButtonOffset = 864;
constexpr size_t kFullPaymentOffset = 866;
// The characters a text field holds before its ending NUL unit: the codes field takes 299.
constexpr int CharactersOf(size_t fieldBytes) {
    return static_cast<int>(fieldBytes / 2 - 1);
}
} // namespace CashDrawerRecord

using CashDrawerRecordBytes = std::array<uint8_t, CashDrawerRecord::kBytes>;

// The record's values: the receipt-printer flag only for "Y", the three point-of-sale flags for
// anything but "N"; a text runs to its first NUL unit or to its field's end.
void DecodeCashDrawerRecord(const CashDrawerRecordBytes& bytes, CASHDRAWERSETTINGS& settings);
// The record of the values: flags "Y" or "N", each text cut to what its field holds, every unit after
// a text's NUL and the unused tail zero.
CashDrawerRecordBytes EncodeCashDrawerRecord(const CASHDRAWERSETTINGS& settings);

// <application folder>/juxDrawer.dat and <application folder>/juxDrawerLog.txt.
juxString CashDrawerSettingsPath();
juxString CashDrawerLogPath();

// Reads the record into settings: true when the file was opened and its first 902 bytes read; false,
// with settings left as they were, otherwise.
bool LoadCashDrawerSettings(CASHDRAWERSETTINGS& settings);
// Replaces the file with the record of settings (a new file beside it renamed over it). 1 when the new
// record is in place; 0, with the old file byte-identical and no new file left, on any failure.
int WriteCashDrawerSettings(const CASHDRAWERSETTINGS& settings);
