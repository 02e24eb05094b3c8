#pragma once
// A title label: the text in the skin's "TCLEFT" colour (white without one)
// over a soft black shadow one pixel right and down.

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
    QPointer<const TsSkinManager> manager_;
    QMetaObject::Connection skinChangedConnection_;
};
