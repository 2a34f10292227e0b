// The list of active employees that the schedule and the labour tracking screens show beside their own
// grid: first name, last name, title and employee number, bound to the employee table.
#pragma once

class juxTable;

// Adds the four columns and the active-row filter, opens the table with the grid's OpenTable flag, and
// shows the job title's name in place of the number the employee keeps.
void OpenActiveEmployeeGrid(juxTable& grid, int openFlag);
