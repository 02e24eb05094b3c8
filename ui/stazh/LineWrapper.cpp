/*
 * Breaks text into the lines a printed cell shows, measured in the device's own units. lines()
 * skips the layout for a single line that already fits. Otherwise it splits at "\n" and wraps each
 * paragraph with QTextLayout, at word boundaries or inside an overlong word. lineHeight and
 * advance use the same metrics, so heights computed from them match the lines.
 */
#include "LineWrapper.h"

#include <QTextLayout>

LineWrapper::LineWrapper(const QFont& font, const QPaintDevice* device)
    : font_(font), metrics_(font, device), device_(device)
{
}

QStringList LineWrapper::lines(const QString& text, double width) const
{
    // Most cells hold one short line, which needs no layout to measure.
    if (!text.contains(u'\n') && metrics_.horizontalAdvance(text) <= width)
        return text.isEmpty() ? QStringList() : QStringList{text};
    QStringList lines;
    // "a\n\nb" gives three paragraphs; the empty middle one becomes an empty line, so the gap is
    // kept.
    for (const QString& paragraph : text.split(u'\n'))
        wrapParagraph(paragraph, width, lines);
    return lines;
}

void LineWrapper::wrapParagraph(const QString& paragraph, double width, QStringList& lines) const
{
    QString plain = paragraph;
    // The CR is removed so a "\r\n" ending counts as one break, not an extra character in the
    // line.
    plain.remove(u'\r');
    if (plain.isEmpty()) {
        lines.append(QString());
        return;
    }
    QTextLayout layout(plain, font_, device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line is offered the full width, and the layout decides how much text fits on it.
        line.setLineWidth(width);
        // The space a line broke at stays with it and takes no room.
        QString shown = plain.mid(line.textStart(), line.textLength());
        // Trailing spaces are dropped, so they never count against the width or show in the
        // printed line.
        while (!shown.isEmpty() && shown.back().isSpace())
            shown.chop(1);
        lines.append(shown);
    }
    layout.endLayout();
}
