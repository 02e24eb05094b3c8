#pragma once
// What the window says when "=" finds a date field it cannot read: which
// field, what it holds and how a date is to be typed there.

#include "date_field_format.h"

#include <QString>

// fieldName is the field's caption ("Начальная дата"); fieldText its text as
// shown, blanks included. A field with no digit at all counts as not entered.
QString unreadableDateMessage(const QString& fieldName, const QString& fieldText,
                              const srokoved::DateFieldFormat& format);
