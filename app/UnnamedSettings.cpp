/*
 * Copies each key of the placeholder organisation's settings into the program's own, but only
 * while those are empty, so nothing is overwritten.
 */
#include "UnnamedSettings.h"

#include <QSettings>

void carryOverUnnamedSettings()
{
    QSettings settings;
    if (!settings.allKeys().isEmpty())
        return;
    const QSettings unnamed(QStringLiteral("Unknown Organization"), QStringLiteral("srokoved"));
    for (const QString& key : unnamed.allKeys())
        settings.setValue(key, unnamed.value(key));
}
