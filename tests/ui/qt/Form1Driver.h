#pragma once
// Drives the real Form1 as a user does, under Qt's offscreen platform: keys go through the window
// to the widget with the focus, with the texts X11 gives them; clicks land where the pointer is.
// QtDriver.h plays the window driver's actions with these.

#include <QString>
#include <QWidget>

#include "ui/app/Unit1.h"

namespace form1test {

// Creates the frame and Form1, shows it and gives it the focus; StopProgram ends it all.
void StartProgram();
void StopProgram();

QWidget* WidgetOf(const toolkit::TControl* control);
// Makes the window (Form1's or another of the program's) the one that is active and gets the keys,
// as a click on it would with a window manager.
void BringToFront(QWidget* window);
// What a window manager does for Alt+F4 in the window in front.
void CloseForegroundWindow();
// The user acts in the control's window, which comes to the front.
void ActIn(const toolkit::TControl* control);
// The window in front is the one shown last again (the order window while it is shown).
void FrontAsShown();
// Whether the keyboard focus is in the control (the edit part of a list included).
bool HasFocus(const toolkit::TControl* control);
// The control of Form1 that holds the focus, or null.
toolkit::TWinControl* FocusedControl();

// One keystroke through the focused window. `text` as X11 gives it ("\b" for Backspace ...).
void Key(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character typed as one key (Latin and Cyrillic letters, digits, signs).
void Type(const QString& text);
void Backspace();
void Delete();
void Tab();
void BackTab();

// A left click in the middle of the control, landing on whatever widget is there.
void Click(const toolkit::TControl* control);
// Tab until the focus is in the control: it is entered with the keyboard.
void TabTo(const toolkit::TControl* control);
// Opens the list's drop-down part and clicks the entry.
void Pick(toolkit::TComboBox* list, int index);

// The edit part of a list: its text and highlighted part.
QString EditText(const toolkit::TComboBox* list);
QString SelectedText(const toolkit::TComboBox* list);

} // namespace form1test
