#pragma once
// The calendar glyph on a date field's drop-down button.

#include <QIcon>

// The same picture in every mode, so a disabled field does not grey it out.
QIcon calendarGlyph();
