#pragma once
// The calculation sheet «Расчёт стажа»: the organisation, the person, the
// date of the calculation, the rules used, the table of periods, the total
// in figures and in words, and the lines to sign it on. Printed, previewed
// or written as PDF.

#include "CountedList.h"

#include <QString>

class QPrinter;

// The sheet's margins, wide on the left for a binder, and its document
// name; the printer's own margins would leave the text at the paper's edge.
void setUpSheetPrinter(QPrinter* printer);
void printCalculationSheet(const CountedList& list, QPrinter* printer);

// An empty text on success, otherwise what went wrong, for the user.
QString exportPdf(const CountedList& list, const QString& path);
