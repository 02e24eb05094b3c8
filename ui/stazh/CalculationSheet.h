#pragma once
// The calculation sheet «Расчёт стажа»: the person, the date of the
// calculation, the rules used, the table of periods, the total in figures
// and in words. Printed, previewed or written as PDF.

#include "CountedList.h"

#include <QString>

class QPrinter;

void printCalculationSheet(const CountedList& list, QPrinter* printer);

// An empty text on success, otherwise what went wrong, for the user.
QString exportPdf(const CountedList& list, const QString& path);
