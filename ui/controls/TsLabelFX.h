#pragma once
// A title label: the text in the skin's "TCLEFT" colour (white without one)
// over a soft black shadow one pixel right and down.

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPointer>

class TsSkinManager;

class TsLabelFX : public QLabel {
    Q_OBJECT
public:
    explicit TsLabelFX(QWidget* parent = nullptr);

    void setSkinManager(const TsSkinManager* manager);
    QColor textColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the shadow depends on; the blurred image is kept until one of
    // these changes, so a repaint costs no blur.
    struct ShadowKey {
        QSize size;
        QRect textRect;
        int flags = 0;
        QFont font;
        QString text;
        bool operator==(const ShadowKey&) const = default;
    };
    const QImage& shadow(const ShadowKey& key);

    ShadowKey shadowKey_;
    QImage shadow_;
    QPointer<const TsSkinManager> manager_;
    QMetaObject::Connection skinChangedConnection_;
};
