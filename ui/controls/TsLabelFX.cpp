/*
 * Paints a caption label's text over a blurred black copy of itself. The shadow image is rendered
 * and blurred only when its ShadowKey changes, while the text colour is looked up at every paint.
 * A skin change therefore needs only a repaint, never a new shadow.
 */
#include "TsLabelFX.h"

#include "BoxBlur.h"
#include "TsSkinManager.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr QPoint kShadowOffset(1, 1);
constexpr int kShadowBlurRadius = 1;
constexpr int kShadowBlurPasses = 2;
// Room around the text so the blur can spread past the label's edges.
constexpr int kShadowMargin = kShadowBlurRadius * kShadowBlurPasses;

} // namespace

TsLabelFX::TsLabelFX(QWidget* parent) : QLabel(parent) {}

void TsLabelFX::setSkinManager(const TsSkinManager* manager)
{
    // The old manager's connection is dropped first, so only the current manager triggers
    // repaints.
    disconnect(skinChangedConnection_);
    manager_ = manager;
    if (manager != nullptr)
        skinChangedConnection_ =
            connect(manager, &TsSkinManager::skinChanged, this, qOverload<>(&QWidget::update));
    update();
}

QColor TsLabelFX::textColor() const
{
    if (manager_ != nullptr)
        return manager_->globalColor(QStringLiteral("TCLEFT")).value_or(QColor(Qt::white));
    return QColor(Qt::white);
}

const QImage& TsLabelFX::shadow(const ShadowKey& key)
{
    if (!shadow_.isNull() && key == shadowKey_)
        return shadow_;
    shadowKey_ = key;
    // The image extends two pixels past the label on each side; a 100×20 label gets a 104×24
    // image.
    shadow_ = QImage(key.size + QSize(2 * kShadowMargin, 2 * kShadowMargin),
                     QImage::Format_ARGB32_Premultiplied);
    shadow_.fill(Qt::transparent);
    {
        QPainter shadowPainter(&shadow_);
        shadowPainter.setFont(key.font);
        shadowPainter.setPen(Qt::black);
        // The text is drawn shifted by the margin, so the blur has room on every side.
        shadowPainter.drawText(key.textRect.translated(kShadowMargin, kShadowMargin), key.flags, key.text);
    }
    for (int pass = 0; pass < kShadowBlurPasses; ++pass)
        boxBlur(shadow_, kShadowBlurRadius);
    return shadow_;
}

void TsLabelFX::paintEvent(QPaintEvent*)
{
    // The same flags and rectangle serve both the shadow and the text, so the two line up exactly.
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect textRect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());

    QPainter painter(this);
    // The image is drawn at (1,1) − (2,2) = (−1,−1); the text inside it sits 2 pixels in, which
    // lands one pixel right and down of the real text.
    painter.drawImage(kShadowOffset - QPoint(kShadowMargin, kShadowMargin),
                      shadow({size(), textRect, flags, font(), text()}));
    painter.setFont(font());
    painter.setPen(textColor());
    painter.drawText(textRect, flags, text());
}
