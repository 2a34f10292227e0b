// What the entry panels of the dashboard's daily dialogs share: the heading and day labels beside the
// fields, the captions, the grid's columns and loading the grid with the rows of one day. The panels
// keep their own layout, checks and writes; nothing here touches the database but the grid's binding.
#pragma once

#include "core/juxString.h"

#include <initializer_list>

class juxComponent;
class juxLabel;
class juxLookupField;
class juxTable;

// The panel's heading ("MONEY OUT") is underlined, the day shown beside the fields is not; both are
// "Arial" 14 point bold in the station's blue, right-aligned.
enum class DailyHeading { Title, Day };

void SetUpDailyHeading(juxLabel& label, DailyHeading kind, const juxString& text);
// A right-aligned caption beside a field.
void SetUpDailyCaption(juxLabel& label, const juxString& text);

// One column of a panel's grid; a caption's "\n" breaks the header line.
struct DailyGridColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int kind;
};

// Adds the columns in order: centred, black on white, shown. The cells take no typing: a panel writes
// its rows through its own fields, and an edit typed into the grid would be saved unseen with the next
// add or delete.
void AddDailyGridColumns(juxTable& grid, std::initializer_list<DailyGridColumn> columns);

// Binds the grid to every row of table whose sdate equals date (a text comparison, inactive rows
// included), in the order the database gives them, with painting held off until it is bound.
void OpenDailyGrid(juxTable& grid, const juxString& table, const juxString& date);
// The day in its shown form ("FormatStoredDate") in the date label, and the grid bound to its rows.
void ShowDailyDay(juxLabel& dateLabel, juxTable& grid, const juxString& table, const juxString& date);

// After a yes to "Delete selected item?" (titled "Confirm deletion", over panel), the grid's current
// row deleted and written back. True only when both succeeded (the grid reports a failed write).
bool DeleteDailyRow(juxComponent& panel, juxTable& grid);

// The key a lookup field keeps: empty while nothing was chosen.
juxString GetLookupKey(const juxLookupField& field);
