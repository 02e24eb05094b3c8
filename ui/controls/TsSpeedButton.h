#pragma once
// A flat command button that never takes the keyboard focus, so pressing it
// leaves the caret where the user was typing.

#include <QToolButton>

class TsSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TsSpeedButton(QWidget* parent = nullptr);
};
