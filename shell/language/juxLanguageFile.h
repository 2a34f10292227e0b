// The language file (".jlg", docs/formats/jlg.md): the whole table language_dictionary as fixed records
// of 13 slots of 100 UTF-16 little-endian code units, written by ExportLanguageFile and read back into
// the table by ImportLanguageFile, so a set of translations moves from one installation to another.
// The language menus call them: the export always to "languagefile.jlg" in the folder
// "juxLanguageFiles" of the station root, the import from a file the user picked.
#pragma once

#include "core/juxString.h"

#include <array>
#include <cstddef>

// The file's layout.
inline constexpr std::size_t kLanguageFileSlotUnits = 100;
inline constexpr std::size_t kLanguageFileSlotBytes = kLanguageFileSlotUnits * 2;
inline constexpr std::size_t kLanguageFileSlotCount = 13;
inline constexpr std::size_t kLanguageFileRecordBytes = kLanguageFileSlotBytes * kLanguageFileSlotCount;
// At most this many code units of a text go into a slot, before its NUL.
inline constexpr std::size_t kLanguageFileTextUnits = kLanguageFileSlotUnits - 1;

// The column of each slot, in slot order: label, translation, then the eleven languages.
extern const std::array<const char16_t*, kLanguageFileSlotCount> kLanguageFileSlotColumns;

// Writes every row of language_dictionary, in the order the table delivers them, into the file at path.
// Asks before replacing an existing file ("Confirm overwrite"); writes nothing when the answer is not
// yes, when the application has no database object or the table is empty, or when the file cannot be
// created (those three silently). After writing, an error-icon box with the path as its text tells
// whether every record was written: "Language file exported successfully." or, when a seek or write
// failed (the file then holds the records before it), "Error exporting language file.".
void ExportLanguageFile(const juxString& path);

// Applies every whole record of the file at path whose label slot is not empty to the table with
// SaveLabelTranslations (the label as stored, the texts of the eleven language slots), in file order;
// a short trailing piece is ignored and the translation slot is not read. Then repaints the main frame.
// A file that cannot be opened exclusively (missing, or held by another program) changes nothing.
// Shows no message.
void ImportLanguageFile(const juxString& path);
