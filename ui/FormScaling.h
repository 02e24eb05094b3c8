#pragma once
// Scaling a window designed at 96 pixels per inch to a screen with another
// logical resolution, the way the window's layout was meant to grow: first
// the window font by the resolution, then every control by how much taller
// the window font's text has become.

#include <QList>
#include <QRect>

class QFont;
class QWidget;

inline constexpr double kDesignedPixelsPerInch = 96.0;

// A length times the ratio, rounded to the nearest pixel (halves away from
// zero).
int scaledLength(int length, double ratio);

// Each edge (left, top, right, bottom) times the ratio, rounded; so adjacent
// controls stay adjacent after scaling.
QRect scaledRect(const QRect& rect, double ratio);

// The font's size times the ratio, rounded: pixel size for fonts given in
// pixels, point size otherwise.
QFont scaledFont(const QFont& font, double ratio);

// Scales the form for the logical resolution. Nothing happens at 96 pixels
// per inch. fixedFont lists controls whose designed font stays as it is.
void scaleFormToResolution(QWidget* form, double logicalDpi, const QList<QWidget*>& fixedFont);
