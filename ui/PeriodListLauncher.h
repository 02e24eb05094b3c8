#pragma once
// Starts the period-list window, the program srokoved-stazh installed next
// to this one, as a process of its own.

#include <QString>

// srokoved-stazh beside this program.
QString periodListProgram();

// Starts `program` detached. Returns what to tell the user when it could not
// be started (in Russian, naming the file and why), or an empty text.
QString startPeriodListWindow(const QString& program = periodListProgram());
