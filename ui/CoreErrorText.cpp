/*
 * Converts the core's wording of the error from a standard string into a QString.
 */
#include "CoreErrorText.h"

#include "error_report_text.h"

QString coreErrorText(const srokoved::CoreError& error)
{
    return QString::fromStdString(srokoved::desk::coreErrorText(error));
}
