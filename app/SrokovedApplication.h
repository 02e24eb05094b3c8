#pragma once
// The application object: names the program, gives it its icon and fonts, and
// catches every error that escapes an event handler, showing it in the
// general error report instead of ending the program.

#include <QApplication>

class SrokovedApplication : public QApplication {
    Q_OBJECT
public:
    // `program`: the executable's name, which also names its settings file
    // (~/.config/srokoved/PROGRAM.conf on Linux).
    SrokovedApplication(int& argc, char** argv, const QString& program = QStringLiteral("srokoved"));

    bool notify(QObject* receiver, QEvent* event) override;
};
