// The ids of the BIFF8 records the workbook writer emits, with the constant fields they carry. Their
// layouts are tabled in docs/formats/xls-biff8.md.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr uint16_t kRecordBof = 0x0809;
inline constexpr uint16_t kRecordEof = 0x000A;
inline constexpr uint16_t kRecordCodepage = 0x0042;
inline constexpr uint16_t kRecordWindow1 = 0x003D;
inline constexpr uint16_t kRecordFont = 0x0031;
inline constexpr uint16_t kRecordXf = 0x00E0;
inline constexpr uint16_t kRecordStyle = 0x0293;
inline constexpr uint16_t kRecordBoundSheet = 0x0085;
inline constexpr uint16_t kRecordSst = 0x00FC;
inline constexpr uint16_t kRecordContinue = 0x003C;
inline constexpr uint16_t kRecordExtSst = 0x00FF;
inline constexpr uint16_t kRecordDimensions = 0x0200;
inline constexpr uint16_t kRecordWindow2 = 0x023E;
inline constexpr uint16_t kRecordLabelSst = 0x00FD;
inline constexpr uint16_t kRecordNumber = 0x0203;

// BOF: BIFF8, and the kind of substream that follows.
inline constexpr uint16_t kBiff8Version = 0x0600;
inline constexpr uint16_t kBofWorkbookGlobals = 0x0005;
inline constexpr uint16_t kBofWorksheet = 0x0010;
// CODEPAGE 1200: the workbook's texts are UTF-16LE.
inline constexpr uint16_t kCodepageUtf16 = 1200;
// The 15 style XF records come first; every cell uses the one cell XF after them.
inline constexpr int kStyleXfCount = 15;
inline constexpr uint16_t kCellXfIndex = 15;

} // namespace platform
