#pragma once
// A caption label; its own type lets a skin's style sheet select it.

#include <QLabel>

class TsLabel : public QLabel {
    Q_OBJECT
public:
    explicit TsLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
