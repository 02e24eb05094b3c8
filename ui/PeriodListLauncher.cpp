#include "PeriodListLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

bool startPeriodListWindow()
{
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("srokoved-stazh"));
    return QProcess::startDetached(program, {});
}
