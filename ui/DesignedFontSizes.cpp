/*
 * Sets the font of the root and every widget below it to the pixel height given in that widget's
 * "fontPixelSize" property.
 */
#include "DesignedFontSizes.h"

#include <QWidget>

namespace {

void applyFontPixelSize(QWidget* widget)
{
    bool ok = false;
    const int pixels = widget->property("fontPixelSize").toInt(&ok);
    // A value that is absent, not a number, zero or negative leaves the font as it is.
    if (!ok || pixels <= 0)
        return;
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

} // namespace

void applyDesignedFontSizes(QWidget* root)
{
    applyFontPixelSize(root);
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        applyFontPixelSize(widget);
}
