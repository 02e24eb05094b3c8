#include "SrokovedApplication.h"

#include "DesignFont.h"
#include "ErrorReport.h"

#include <QIcon>

#include <exception>

SrokovedApplication::SrokovedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The name places the user's skin folder; the title shown to the user
    // comes from applicationTitle().
    setApplicationName(QStringLiteral("srokoved"));
    setApplicationVersion(QStringLiteral("1.0"));
    setDesktopFileName(QStringLiteral("srokoved"));

    QIcon icon(QStringLiteral(":/icons/srokoved.svg"));
    icon.addFile(QStringLiteral(":/icons/srokoved.png"), QSize(32, 32));
    setWindowIcon(icon);

    substituteDesignFont();
}

bool SrokovedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorReport(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorReport(QStringLiteral("Неизвестная ошибка"));
    }
    return true;
}
