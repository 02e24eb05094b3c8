#include "FormScaling.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

#include <cmath>

namespace {

// The controls of a description all carry names; unnamed children (and Qt's
// "qt_" parts) belong to a control, which lays them out itself. Windows such
// as a calendar popup are positioned when they open.
bool isDesignedControl(const QWidget* widget)
{
    const QString name = widget->objectName();
    return !widget->isWindow() && !name.isEmpty() && !name.startsWith(QStringLiteral("qt_"));
}

void scaleControls(QWidget* parent, double ratio, const QList<QWidget*>& fixedFont)
{
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (!isDesignedControl(child))
            continue;
        child->setGeometry(scaledRect(child->geometry(), ratio));
        // Controls without a font of their own follow the window font.
        if (child->testAttribute(Qt::WA_SetFont) && !fixedFont.contains(child))
            child->setFont(scaledFont(child->font(), ratio));
        scaleControls(child, ratio, fixedFont);
    }
}

} // namespace

int scaledLength(int length, double ratio)
{
    return static_cast<int>(std::lround(length * ratio));
}

QRect scaledRect(const QRect& rect, double ratio)
{
    const int left = scaledLength(rect.x(), ratio);
    const int top = scaledLength(rect.y(), ratio);
    const int right = scaledLength(rect.x() + rect.width(), ratio);
    const int bottom = scaledLength(rect.y() + rect.height(), ratio);
    return QRect(left, top, right - left, bottom - top);
}

QFont scaledFont(const QFont& font, double ratio)
{
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(scaledLength(font.pixelSize(), ratio));
    else
        scaled.setPointSizeF(std::round(font.pointSizeF() * ratio));
    return scaled;
}

// How this combines with Qt's own high-DPI scaling: where the platform
// reports the screen's resolution as a device pixel ratio (Qt 6's default,
// e.g. Xft.dpi 120 on X11 gives a ratio of 1.25), Qt reports a logical
// resolution of 96 and multiplies everything the window draws by the ratio
// itself, so this function does nothing and the window grows exactly as
// designed. Only where the resolution reaches us as a logical DPI other than
// 96 with no matching pixel ratio (high-DPI scaling turned off, or a forced
// font DPI) does the window scale itself here. The two never apply together,
// so nothing is scaled twice.
void scaleFormToResolution(QWidget* form, double logicalDpi, const QList<QWidget*>& fixedFont)
{
    if (logicalDpi <= 0 || std::abs(logicalDpi - kDesignedPixelsPerInch) < 0.5)
        return;

    // The text height the layout was designed for, measured in the font
    // actually in use: a substitute face need not be 13 pixels tall where
    // the designed one was, and comparing like with like keeps the growth
    // proportional to the text.
    const int designedTextHeight = QFontMetrics(form->font()).height();

    // The window font is given in pixels, which Qt does not scale by the
    // logical resolution; a font in points already follows it.
    const QFont windowFont = form->font();
    if (windowFont.pixelSize() > 0)
        form->setFont(scaledFont(windowFont, logicalDpi / kDesignedPixelsPerInch));

    const int textHeight = QFontMetrics(form->font()).height();
    if (textHeight == designedTextHeight || designedTextHeight <= 0)
        return;
    const double ratio = double(textHeight) / designedTextHeight;
    scaleControls(form, ratio, fixedFont);
    // The window grows with its controls so that nothing opens clipped; its
    // position stays where it was designed.
    form->resize(scaledLength(form->width(), ratio), scaledLength(form->height(), ratio));
}
