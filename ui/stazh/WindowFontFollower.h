#pragma once
// The window's font for every menu and dialog it opens, Qt's own included.
// They are windows of their own: Qt gives them the system font, larger than
// the window's designed one, and under the window's style sheet a font set on
// a dialog does not reach its labels and fields. So each widget of such a
// window gets the font as it is polished and shown.

#include <QObject>

class QWidget;

class WindowFontFollower : public QObject {
public:
    // Watches the whole application for widgets opened from `window`.
    explicit WindowFontFollower(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};
