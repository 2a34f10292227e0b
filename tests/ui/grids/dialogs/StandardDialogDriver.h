// Driving the standard dialogs on the headless backend, for their own tests and for the tests of the
// screens and printing code that call them: the dialog that is open, its controls by caption or kind,
// a click on a control, and whole answers to a get-value dialog, the print dialog, the calendars, the
// drive dialog, the two choosers and the date, choice and text input dialog.
//
// The Answer... functions act at once and belong inside a script step (HeadlessPlatform::Then) that
// runs while the dialog is open; the Script... functions append such a step. Use them with the toolkit
// on the headless backend (WindowPlatformScope) and, for the print dialog, the dialogs' install call.
#pragma once

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxHorizontalCalendar.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxListBox.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxSpinner.h"
#include "ui/controls/juxTextArea.h"
#include "ui/controls/juxTextField.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/controls/juxYearMonthCalendar.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"
#include "ui/grids/dialogs/juxColorChooserDialog.h"
#include "ui/grids/dialogs/juxDateComboTextFieldInputDialog.h"
#include "ui/grids/dialogs/juxFontChooserDialog.h"
#include "ui/grids/dialogs/juxGetDriveDialog.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"
#include "ui/grids/dialogs/juxPrintDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The newest open window of that class, null when none is.
template <typename Dialog> Dialog* FindOpenDialog(const platform::HeadlessPlatform& p) {
    Dialog* found = nullptr;
    for (platform::WindowId window : p.GetWindows()) {
        if (auto* dialog = dynamic_cast<Dialog*>(juxFindWindowProcedure(window))) {
            found = dialog;
        }
    }
    return found;
}

// The window's showing controls of that kind, in layout order.
template <typename Control> std::vector<Control*> ControlsOf(juxWindow& window) {
    std::vector<juxComponent*> showing;
    window.GetContentPane()->GetShowingChildren(showing);
    std::vector<Control*> controls;
    for (juxComponent* component : showing) {
        if (auto* control = dynamic_cast<Control*>(component)) {
            controls.push_back(control);
        }
    }
    return controls;
}

// The showing button, check box or label with that caption; null when there is none.
inline juxComponent* FindByCaption(juxWindow& window, const juxString& caption) {
    for (juxButton* button : ControlsOf<juxButton>(window)) {
        if (button->GetText() == caption) {
            return button;
        }
    }
    for (juxCheckBox* box : ControlsOf<juxCheckBox>(window)) {
        if (box->GetText() == caption) {
            return box;
        }
    }
    for (juxLabel* label : ControlsOf<juxLabel>(window)) {
        if (label->GetText() == caption) {
            return label;
        }
    }
    return nullptr;
}

// A click in the middle of the control, as laid out by the window's last paint.
inline void ClickControl(platform::HeadlessPlatform& p, juxWindow& window, juxComponent& control) {
    const juxRect bounds = control.GetBounds();
    p.Click(window.GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

// Shows the dialog over a new frame and plays the steps inside its loop. Answers whether the dialog was
// still open after them (then the close box ends it); the frame closes last, so every step is played.
inline bool RunDialogOverFrame(platform::HeadlessPlatform& p, juxDialog& dialog,
                               const std::function<void()>& steps) {
    TestFrame frame;
    bool open = false;
    p.Then([&dialog, &frame] { EXPECT_EQ(dialog.Show(&frame), 1); });
    steps();
    p.Then([&p, &dialog, &frame, &open] {
        open = dialog.IsEnded() == 0;
        if (open) {
            p.RequestClose(dialog.GetHandle());
        }
        p.RequestClose(frame.GetHandle());
    });
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_EQ(p.GetScriptLength(), 0u);
    return open;
}

// How the user leaves a dialog.
enum class DialogExit { Ok, Cancel, CloseBox };

inline void LeaveDialog(platform::HeadlessPlatform& p, juxWindow& window, DialogExit exit) {
    if (exit == DialogExit::CloseBox) {
        p.RequestClose(window.GetHandle());
        return;
    }
    juxComponent* button = FindByCaption(window, juxString(exit == DialogExit::Ok ? u"OK" : u"Cancel"));
    ASSERT_NE(button, nullptr);
    ClickControl(p, window, *button);
}

// The open get-value dialog: its text fields, masked fields and note area, in layout order, take the
// values in place of their texts (fewer values leave the rest as they are), then the user leaves it.
inline void AnswerGetValueDialog(platform::HeadlessPlatform& p, const std::vector<juxString>& values,
                                 DialogExit exit) {
    juxGetValueDialog* dialog = FindOpenDialog<juxGetValueDialog>(p);
    ASSERT_NE(dialog, nullptr) << "no get-value dialog is open";
    std::vector<juxComponent*> showing;
    dialog->GetContentPane()->GetShowingChildren(showing);
    size_t next = 0;
    for (juxComponent* component : showing) {
        if (next == values.size()) {
            break;
        }
        if (auto* field = dynamic_cast<juxTextField*>(component)) {
            field->SetText(values[next++]);
        } else if (auto* masked = dynamic_cast<juxMaskedField*>(component)) {
            masked->SetValue(values[next++]);
        } else if (auto* area = dynamic_cast<juxTextArea*>(component)) {
            area->SetText(values[next++]);
        }
    }
    ASSERT_EQ(next, values.size()) << "the dialog has fewer inputs than values";
    LeaveDialog(p, *dialog, exit);
}

inline void ScriptGetValueAnswer(platform::HeadlessPlatform& p, std::vector<juxString> values,
                                 DialogExit exit) {
    p.Then([&p, values, exit] { AnswerGetValueDialog(p, values, exit); });
}

// What the user does in the print dialog.
struct PrintDialogChoice {
    // Empty: the printer the dialog preselected.
    std::string destination;
    int copies = 1;
    // Not empty: "Print to file" checked and this path typed.
    std::string printToFilePath;
    DialogExit exit = DialogExit::Ok;
};

inline void AnswerPrintDialog(platform::HeadlessPlatform& p, const PrintDialogChoice& choice) {
    juxPrintDialog* dialog = FindOpenDialog<juxPrintDialog>(p);
    ASSERT_NE(dialog, nullptr) << "the print dialog is not open";
    if (!choice.destination.empty()) {
        juxListBox& list = dialog->GetPrinterList();
        bool found = false;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            juxString text;
            juxString value;
            if (list.GetItem(row, text, value) != 0 && value.ToUtf8() == choice.destination) {
                list.SetFirstVisibleRow(row);
                found = true;
            }
        }
        ASSERT_TRUE(found) << choice.destination << " is not offered";
    }
    dialog->GetCopies().SetValue(juxString::FromInt(choice.copies));
    if (!choice.printToFilePath.empty()) {
        if (dialog->GetPrintToFile().IsChecked() == 0) {
            ClickControl(p, *dialog, dialog->GetPrintToFile());
        }
        dialog->GetFilePath().SetText(Utf8ToWide(choice.printToFilePath));
    }
    // The click on the box is queued: the user leaves the dialog after it.
    p.Then([&p, dialog, exit = choice.exit] { LeaveDialog(p, *dialog, exit); });
}

inline void ScriptPrintDialogAnswer(platform::HeadlessPlatform& p, PrintDialogChoice choice) {
    p.Then([&p, choice] { AnswerPrintDialog(p, choice); });
}

// A click in the middle of a rectangle of the window (a calendar's cell as its last paint laid it out),
// past the double-click time after the click before.
inline void ClickAt(platform::HeadlessPlatform& p, juxWindow& window, const juxRect& area) {
    p.Advance(600);
    p.Click(window.GetHandle(), area.x + area.width / 2, area.y + area.height / 2);
}

// The date picked on a month calendar of the window: a month clicked (which gives the calendar the
// focus), the year typed over, then the day clicked where the month's new layout puts it. Queued; the
// date is set once the steps before the next Then have run.
inline void PickCalendarDate(platform::HeadlessPlatform& p, juxWindow& window, juxVerticalCalendar& calendar,
                             int year, int month, int day) {
    p.Then([&p, &window, &calendar, year, month, day] {
        ClickAt(p, window, calendar.GetMonthCells()[static_cast<size_t>(month - 1)]);
        p.Key(platform::vk::Delete);
        p.TypeText(juxString::FromInt(year).Str());
        p.Then([&p, &window, &calendar, day] {
            ClickAt(p, window, calendar.GetDayCells()[static_cast<size_t>(day - 1)]);
        });
    });
}

// The same for a year-month calendar: the month clicked, the year typed over.
inline void PickCalendarMonth(platform::HeadlessPlatform& p, juxWindow& window,
                              juxYearMonthCalendar& calendar, int year, int month) {
    p.Then([&p, &window, &calendar, year, month] {
        ClickAt(p, window, calendar.GetMonthCells()[static_cast<size_t>(month - 1)]);
        p.Key(platform::vk::Delete);
        p.TypeText(juxString::FromInt(year).Str());
    });
}

// A click on a day of the calendar strip's shown month, spaced from the last click. Queued.
inline void ClickStripDay(platform::HeadlessPlatform& p, juxWindow& window, juxHorizontalCalendar& calendar,
                          int day) {
    p.Then([&p, &window, &calendar, day] {
        const auto& places = calendar.GetDayPlaces();
        size_t first = 0;
        while (first < places.size() && places[first].state == 0) {
            ++first;
        }
        const size_t place = first + static_cast<size_t>(day - 1);
        ASSERT_LT(place, places.size());
        ASSERT_EQ(places[place].state, 1) << "day " << day << " is shown";
        const juxRect& cell = places[place].rect;
        p.Advance(600);
        p.Click(window.GetHandle(), cell.x + cell.width / 2, cell.y + cell.height / 2);
    });
}

// The open drive dialog: the drive (a mount point as listed; empty: none) chosen, then left.
inline void AnswerDriveDialog(platform::HeadlessPlatform& p, const juxString& drive, DialogExit exit) {
    juxGetDriveDialog* dialog = FindOpenDialog<juxGetDriveDialog>(p);
    ASSERT_NE(dialog, nullptr) << "the drive dialog is not open";
    if (!drive.IsEmpty()) {
        ASSERT_EQ(dialog->GetDriveList().SelectByText(drive), 1) << drive.ToUtf8() << " is not offered";
    }
    LeaveDialog(p, *dialog, exit);
}

// The open colour chooser: red, green and blue typed into its fields, then left.
inline void AnswerColorChooser(platform::HeadlessPlatform& p, const juxColor& color, DialogExit exit) {
    juxColorChooserDialog* dialog = FindOpenDialog<juxColorChooserDialog>(p);
    ASSERT_NE(dialog, nullptr) << "the colour chooser is not open";
    const int parts[3] = {color.red, color.green, color.blue};
    for (int i = 0; i < 3; ++i) {
        dialog->GetField(i).SetValue(juxString::FromInt(parts[i]));
    }
    LeaveDialog(p, *dialog, exit);
}

// What the user does in the font chooser; an empty text leaves that choice as the chooser started.
struct FontChoice {
    juxString family;
    juxString face;
    juxString size;
    DialogExit exit = DialogExit::Ok;
};

inline void AnswerFontChooser(platform::HeadlessPlatform& p, const FontChoice& choice) {
    juxFontChooserDialog* dialog = FindOpenDialog<juxFontChooserDialog>(p);
    ASSERT_NE(dialog, nullptr) << "the font chooser is not open";
    if (!choice.family.IsEmpty()) {
        ASSERT_EQ(dialog->GetFamilyList().SelectByText(choice.family), 1)
            << choice.family.ToUtf8() << " is not offered";
    }
    if (!choice.face.IsEmpty()) {
        ASSERT_EQ(dialog->GetFaceList().SelectByText(choice.face), 1)
            << choice.face.ToUtf8() << " is not offered";
    }
    if (!choice.size.IsEmpty()) {
        dialog->GetSizeField().SetValue(choice.size);
    }
    LeaveDialog(p, *dialog, choice.exit);
}

inline void ScriptFontChooserAnswer(platform::HeadlessPlatform& p, FontChoice choice) {
    p.Then([&p, choice] { AnswerFontChooser(p, choice); });
}

// What the user enters in the date, choice and text input dialog; a year of 0 picks no date, an empty
// choice or text leaves that line as the dialog opened.
struct DateComboTextAnswer {
    int year = 0;
    int month = 1;
    int day = 1;
    juxString choice;
    juxString text;
    DialogExit exit = DialogExit::Ok;
};

// The open date, choice and text input dialog: the choice selected, the text typed over, the date
// picked on the calendar behind "Select Date" and accepted there, then the dialog left.
inline void AnswerDateComboTextDialog(platform::HeadlessPlatform& p, const DateComboTextAnswer& answer) {
    auto* dialog = FindOpenDialog<juxDateComboTextFieldInputDialog>(p);
    ASSERT_NE(dialog, nullptr) << "the date, choice and text dialog is not open";
    if (!answer.choice.IsEmpty()) {
        ASSERT_EQ(dialog->GetCombo().SelectByText(answer.choice), 1)
            << answer.choice.ToUtf8() << " is not offered";
    }
    if (!answer.text.IsEmpty()) {
        dialog->GetTextField().SetText(answer.text);
    }
    if (answer.year != 0) {
        ClickControl(p, *dialog, dialog->GetSelectDateButton());
        p.Then([&p, answer] {
            auto* calendar = FindOpenDialog<juxCalendarDialog>(p);
            ASSERT_NE(calendar, nullptr) << "Select Date did not open the calendar";
            PickCalendarDate(p, *calendar, calendar->GetCalendar(), answer.year, answer.month, answer.day);
            p.Then([&p, calendar] { LeaveDialog(p, *calendar, DialogExit::Ok); });
        });
    }
    p.Then([&p, dialog, exit = answer.exit] { LeaveDialog(p, *dialog, exit); });
}

inline void ScriptDateComboTextAnswer(platform::HeadlessPlatform& p, DateComboTextAnswer answer) {
    p.Then([&p, answer] { AnswerDateComboTextDialog(p, answer); });
}
