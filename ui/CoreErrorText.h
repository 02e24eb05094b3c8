#pragma once
// The window's words for a failure the core reports, as its error report
// shows them.

#include "errors.h"

#include <QString>

QString coreErrorText(const srokoved::CoreError& error);
