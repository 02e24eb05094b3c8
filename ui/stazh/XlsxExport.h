#pragma once
// The counted list as a spreadsheet workbook: a title, the person and the
// rules, the table with dates as date cells and coefficients as numbers,
// and a total row.

#include "CountedList.h"

#include <QString>

// An empty text on success, otherwise what went wrong, for the user.
QString exportXlsx(const CountedList& list, const QString& path);
