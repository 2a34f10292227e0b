// The one answer of every print command to a list without rows: the information box "Nothing to print"
// over the list, and no print dialog, job or page (no page of headings or totals alone). The table grid,
// the collapsable grids and the report previews show it; the screens that check their lists first
// (HasRowsToPrint of the grid's output) show the same box.
#pragma once

class juxComponent;

void juxShowNothingToPrint(juxComponent& owner);
