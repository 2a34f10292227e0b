// The ids of the BIFF8 records the workbook writer emits and the reader reads, with the constant fields
// they carry. Their layouts are tabled in docs/formats/xls-biff8.md.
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

// Records only the reader looks at.
inline constexpr uint16_t kRecordFilePass = 0x002F;
inline constexpr uint16_t kRecordDateMode = 0x0022;
inline constexpr uint16_t kRecordFormat = 0x041E;
inline constexpr uint16_t kRecordRk = 0x027E;
inline constexpr uint16_t kRecordMulRk = 0x00BD;
inline constexpr uint16_t kRecordLabel = 0x0204;
inline constexpr uint16_t kRecordRString = 0x00D6;
inline constexpr uint16_t kRecordBoolErr = 0x0205;
inline constexpr uint16_t kRecordFormula = 0x0006;
inline constexpr uint16_t kRecordString = 0x0207;

// BOF: BIFF8, and the kind of substream that follows.
inline constexpr uint16_t kBiff8Version = 0x0600;
// The BOF version of Excel 5.0 and 95 (BIFF5 and BIFF7), which the reader refuses by name.
inline constexpr uint16_t kBiff5Version = 0x0500;
inline constexpr uint16_t kBofWorkbookGlobals = 0x0005;
inline constexpr uint16_t kBofWorksheet = 0x0010;
// CODEPAGE 1200: the workbook's texts are UTF-16LE.
inline constexpr uint16_t kCodepageUtf16 = 1200;
// The 15 style XF records come first; every cell uses the one cell XF after them.
inline constexpr int kStyleXfCount = 15;
inline constexpr uint16_t kCellXfIndex = 15;

} // namespace platform
