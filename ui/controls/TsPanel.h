#pragma once
// A panel whose look comes from the skin section named in its "skinSection"
// property; the skin's style sheet does the drawing.

#include <QFrame>

class TsPanel : public QFrame {
    Q_OBJECT
public:
    explicit TsPanel(QWidget* parent = nullptr) : QFrame(parent) {}
};
