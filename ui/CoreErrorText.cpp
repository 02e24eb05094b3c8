#include "CoreErrorText.h"

#include "shared_messages.h"

QString coreErrorText(const srokoved::CoreError& error)
{
    switch (error.kind()) {
    case srokoved::ErrorKind::NotANumber:
        return QStringLiteral("'%1' is not a valid floating point value")
            .arg(QString::fromStdString(error.text()));
    case srokoved::ErrorKind::BeyondDoubleRange:
        return QStringLiteral("Floating point overflow");
    case srokoved::ErrorKind::CoefficientTooLarge:
    case srokoved::ErrorKind::TotalTooLarge:
    case srokoved::ErrorKind::DateOutOfRange:
        break;
    }
    return QString::fromUtf8(srokoved::messages::rangeFailure(error.kind()));
}
