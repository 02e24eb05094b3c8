#pragma once
// Text broken into the lines a printed cell or paragraph shows: at word
// boundaries where it can be, inside a word too long for the width, and at
// every line end of the text itself.

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

class QPaintDevice;

class LineWrapper {
public:
    LineWrapper(const QFont& font, const QPaintDevice* device);

    const QFont& font() const { return font_; }
    double lineHeight() const { return metrics_.height(); }
    double advance(const QString& text) const { return metrics_.horizontalAdvance(text); }
    // No lines for an empty text.
    QStringList lines(const QString& text, double width) const;

private:
    void wrapParagraph(const QString& paragraph, double width, QStringList& lines) const;

    QFont font_;
    QFontMetricsF metrics_;
    const QPaintDevice* device_;
};
