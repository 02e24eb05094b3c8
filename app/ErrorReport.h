#pragma once
// The general error report: what the user sees of an error that no handler
// dealt with. The system's own message box, not skinned, after which the
// program goes on.

#include <QString>

// The message as the report shows it: a full stop is added when the last
// character sorts after "." (so "…overflow" and "…value'" get one, while a
// message ending in ".", "!" or "," does not).
QString errorReportText(const QString& message);

// Shows the report modally: the program's title as caption, an error icon,
// one OK button.
void showErrorReport(const QString& message);
