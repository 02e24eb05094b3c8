#pragma once
// The calculation sheet laid out on pages: where each line of text, each
// cell's frame and each signature line stands. A page is handed on as soon
// as it is full, so a list of any length holds one page at a time.
//
// The rules: the heading's lines flow from page to page; the table's header
// row begins every page the table reaches and never ends one alone; a row
// that fits on a page is never split (a longer one continues on the next
// page under the header again); the total, the counts and the signature
// block stay together after the last row.

#include "CountedList.h"

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QPaintDevice;

enum class SheetFont { Title, Body, Bold, Small };
QFont sheetFont(SheetFont role);

// One line of text, already broken to fit its rectangle.
struct SheetText {
    QRectF rect;
    SheetFont font = SheetFont::Body;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString text;
};

// What stands where, for whoever checks the layout rather than draws it.
enum class SheetPart { Heading, TableHeader, PeriodRow, Total, Signature };
struct SheetBlock {
    SheetPart part = SheetPart::Heading;
    QRectF rect;
    int row = -1;            // the period row's index
    bool continued = false;  // the rest of a row too long for one page
};

// In the sheet's own units: the device's, divided by `scale`, which is
// below 1 only on a page too narrow for the table.
struct SheetPage {
    int number = 1;
    double scale = 1;
    std::vector<SheetBlock> blocks;
    std::vector<SheetText> texts;
    std::vector<QRectF> frames;  // cell borders
    std::vector<QLineF> rules;   // lines to sign and write on
};

// `page` is the printable area in the device's units. `onPage` returns
// false to stop the layout there; layOutSheet then returns false.
bool layOutSheet(const CountedList& list, const QPaintDevice* device, const QRectF& page,
                 const std::function<bool(const SheetPage&)>& onPage);
