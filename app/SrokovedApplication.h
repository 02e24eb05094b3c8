#pragma once
// The application object: names the program, gives it its icon and fonts, and
// catches every error that escapes an event handler, showing it in the
// general error report instead of ending the program.

#include <QApplication>

class SrokovedApplication : public QApplication {
    Q_OBJECT
public:
    SrokovedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
