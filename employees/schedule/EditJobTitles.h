// The employee form's way to the job titles: the rights test, the job titles dialog over the form's
// window, and the form's list of titles reloaded when the dialog was closed through "Save", with the
// title added last selected.
#pragma once

class juxComboBox;
class juxComponent;

// Without the current user's SetupJobTitles right a warning says so and nothing opens.
void EditJobTitles(juxComponent* formWindow, juxComboBox& titles);

// Empties the list and fills it with the active titles of job_titles, the name as the text and the
// number as the value, in the order of their names; the list stays empty when the table cannot be read.
void LoadJobTitleList(juxComboBox& titles);
