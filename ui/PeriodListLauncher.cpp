#include "PeriodListLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString periodListProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("srokoved-stazh"));
}

QString startPeriodListWindow(const QString& program)
{
    QProcess process;
    process.setProgram(program);
    if (process.startDetached())
        return {};

    // The likely causes are said plainly: a build or an installation
    // without the program, or a copy that lost its execute permission.
    const QFileInfo file(program);
    const QString reason = !file.exists()                        ? QStringLiteral("такого файла нет")
                           : file.isDir() || !file.isExecutable() ? QStringLiteral("файл не исполняемый")
                                                                  : QStringLiteral("запуск не удался");
    return QStringLiteral("Окно «Стаж по периодам» не открылось: не удалось запустить программу\n%1\n(%2).")
        .arg(QDir::toNativeSeparators(program), reason);
}
