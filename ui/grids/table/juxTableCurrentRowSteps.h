// The edit and the delete of a bound grid's current row that small pick-and-maintain dialogs share: the
// dialog says how it asks for the text and which question it puts, the grid does the rest.
#pragma once

#include "core/juxString.h"

#include <functional>

class juxComponent;
class juxTable;

// Asks for a new text starting from the current text; false when the user cancelled.
using juxAskForText = std::function<bool(juxString& text)>;

// Without a current row, or when its cell of column cannot be read, nothing is asked. Otherwise ask gets
// the cell's text; unless the user cancelled, the new text goes back into the cell and the grid's changes
// are written (a failed write shows the grid's own box).
void EditCurrentRowCell(juxTable& grid, const juxString& column, const juxAskForText& ask);

// Without a current row nothing is asked. Otherwise owner puts question under "Delete Confirmation"
// (Yes and No); only on Yes the row is deleted and the grid's changes are written.
void DeleteCurrentRowIfConfirmed(juxComponent& owner, juxTable& grid, const juxString& question);
