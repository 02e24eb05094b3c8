#pragma once
// The date field on a Windows edit control: the ten places of its mask, the
// keys of the date field, and the system month calendar as its drop-down.

#include "regional_settings.h"
#include "tdatetime.h"

#include <windows.h>

namespace srokoved::win {

// Makes an edit control a date field. settings must outlive the control; the
// window keeps them current.
void makeDateEdit(HWND edit, const RegionalSettings* settings);
// Places the drop-down button inside the field after a move or resize.
void layoutDateEdit(HWND edit);
// Opens the drop-down calendar at the field's date.
void openCalendar(HWND edit);
// Writes a date in the field's format, the cursor at the first place.
void setDateEditText(HWND edit, const CivilDate& date);

// Today's date from the local clock.
CivilDate localToday();

} // namespace srokoved::win
