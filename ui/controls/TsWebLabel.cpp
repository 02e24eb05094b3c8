#include "TsWebLabel.h"

#include "TsSkinManager.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>

TsWebLabel::TsWebLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    updateTextColor();
}

void TsWebLabel::setSkinManager(const TsSkinManager* manager)
{
    disconnect(skinChangedConnection_);
    manager_ = manager;
    if (manager != nullptr)
        skinChangedConnection_ =
            connect(manager, &TsSkinManager::skinChanged, this, &TsWebLabel::updateTextColor);
    updateTextColor();
}

void TsWebLabel::setUrlOpener(UrlOpener opener)
{
    opener_ = std::move(opener);
}

QColor TsWebLabel::currentTextColor() const
{
    const char* key = hovered_ ? "TCTOP" : "TCBOTTOM";
    if (manager_ != nullptr && manager_->hasSkin())
        return manager_->globalColor(QString::fromLatin1(key))
            .value_or(QColor(hovered_ ? Qt::red : Qt::blue));
    // With no skin the label's two fonts keep their own colours: blue, and
    // the window text colour under the pointer.
    return hovered_ ? QGuiApplication::palette().color(QPalette::WindowText) : QColor(Qt::blue);
}

void TsWebLabel::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QLabel::enterEvent(event);
}

void TsWebLabel::leaveEvent(QEvent* event)
{
    setHovered(false);
    QLabel::leaveEvent(event);
}

void TsWebLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || url_.isEmpty()) {
        QLabel::mousePressEvent(event);
        return;
    }
    const QUrl target = QUrl::fromUserInput(url_);
    emit urlOpenRequested(target);
    if (opener_)
        opener_(target);
    else
        QDesktopServices::openUrl(target);
    event->accept();
}

void TsWebLabel::setHovered(bool hovered)
{
    if (hovered_ == hovered)
        return;
    hovered_ = hovered;
    updateTextColor();
}

void TsWebLabel::updateTextColor()
{
    // A style sheet of the label's own outranks whatever the skin's sheet,
    // applied to the whole window, says about label colours. Setting one
    // re-polishes the label even when nothing changed, which the window's
    // start-up would otherwise do three times over.
    const QString sheet = QStringLiteral("color: %1;").arg(currentTextColor().name());
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}
