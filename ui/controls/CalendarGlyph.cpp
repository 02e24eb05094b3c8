#include "CalendarGlyph.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A leaf of a wall calendar: a red band with two rings over a white page
// ruled into day cells. Drawn on a 16-unit grid and scaled to the size asked.
QPixmap paintGlyph(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);

    const QRectF page(1.5, 2.5, 13, 12);
    painter.setPen(QPen(QColor(70, 90, 115), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(page, 1.5, 1.5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 50, 45));
    painter.drawRect(QRectF(2, 3, 12, 3));

    painter.setBrush(QColor(70, 90, 115));
    painter.drawRect(QRectF(4.5, 1, 1.5, 3));
    painter.drawRect(QRectF(10, 1, 1.5, 3));

    painter.setBrush(QColor(90, 110, 140));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            painter.drawRect(QRectF(3 + column * 2.75, 7.5 + row * 2.25, 1.75, 1.5));
    return pixmap;
}

} // namespace

QIcon calendarGlyph()
{
    QIcon icon;
    for (int size : {16, 24, 32}) {
        const QPixmap pixmap = paintGlyph(size);
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(pixmap, QIcon::Disabled);
        icon.addPixmap(pixmap, QIcon::Active);
    }
    return icon;
}
