// The one delete of every list-and-form setup list, whichever module the list belongs to: the grid's
// current row is removed from its table after the user confirmed it. The boxes are owned by the list's
// window.
#pragma once

class juxComponent;
class juxTable;

// No rows: the warning "No records found" / "You have no existing records to delete."; no current row:
// "Nothing selected" / "You have no records selected."; a negative current row: nothing. Otherwise the
// question "Confirm Deletion" (Yes and No); only on Yes the row is deleted and the grid's changes are
// written, which removes the row from the table (a failed write shows the grid's own box).
void ConfirmAndDeleteSelectedRow(juxComponent& list, juxTable& grid);
