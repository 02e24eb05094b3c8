#pragma once
// The calculation sheet «Расчёт стажа»: the organisation, the person, the
// date of the calculation, the rules used, the table of periods, the total
// in figures and in words, and the lines to sign it on. Printed, previewed
// or written as PDF.

#include "CountedList.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;

// How far the sheet has got, told after each page; returning false stops it.
struct SheetProgressStep {
    int pages = 0;
    int rowsPlaced = 0;
    int rowsInAll = 0;
};
using SheetProgress = std::function<bool(const SheetProgressStep&)>;

// The sheet's margins, wide on the left for a binder, and its document
// name; the printer's own margins would leave the text at the paper's edge.
void setUpSheetPrinter(QPrinter* printer);
// False when `progress` stopped it: the device holds only the first pages.
bool printCalculationSheet(const CountedList& list, QPagedPaintDevice* device, const SheetProgress& progress = {});

struct PdfExport {
    bool cancelled = false;  // stopped by `progress`; no file was left
    QString failure;         // what went wrong, for the user
};
PdfExport exportPdf(const CountedList& list, const QString& path, const SheetProgress& progress);
// An empty text on success, otherwise what went wrong, for the user.
QString exportPdf(const CountedList& list, const QString& path);
