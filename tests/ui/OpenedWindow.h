#pragma once
// The main window opened, active, in a given locale, with its controls
// found by name, for tests that drive it as a user would.

#include "Unit1.h"

#include <QLineEdit>
#include <QString>

#include <memory>

struct OpenedWindow {
    std::unique_ptr<TForm1> form;
    QLineEdit* start = nullptr;
    QLineEdit* end = nullptr;
    QLineEdit* coefficient = nullptr;
    QLineEdit* result = nullptr;
    QWidget* equals = nullptr;

    // A click on "=", and the command it queues run.
    void pressEquals() const;
};

// Sets the default locale first, as the user's regional settings are in
// place before the program starts. An empty form when the window never
// became active.
OpenedWindow openWindow(const QString& locale);
