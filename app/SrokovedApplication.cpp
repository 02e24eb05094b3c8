#include "SrokovedApplication.h"

#include "CoreErrorText.h"
#include "DesignFont.h"
#include "ErrorReport.h"
#include "srokoved_version.h"

#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include <exception>

namespace {

// The PNG alone, read by Qt's own decoder. Reading an image any other way
// (an icon from a file name, even a format given to QPixmap, or an SVG) has
// Qt load every image plugin to ask whether it knows the file, which costs
// start-up time and memory; without Qt's SVG module the SVG came to nothing
// anyway. Desktops take the scalable icon from the installed file.
QIcon programIcon()
{
    QImageReader reader(QStringLiteral(":/icons/srokoved.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

// Qt's own texts (file dialogs, print preview, standard context menus,
// message box buttons) in Russian, whatever the user's locale: the rest of
// the interface is Russian too. Without the translations installed they
// stay in English.
void installQtTranslation(QCoreApplication& application)
{
    auto* translation = new QTranslator(&application);
    if (translation->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(translation);
    else
        delete translation;
}

} // namespace

SrokovedApplication::SrokovedApplication(int& argc, char** argv, const QString& program)
    : QApplication(argc, argv)
{
    // The names place the settings file, in ASCII as paths are; the title
    // shown to the user comes from applicationTitle().
    setOrganizationName(QStringLiteral("srokoved"));
    setApplicationName(program);
    setApplicationVersion(QString::fromUtf8(srokoved::kVersion));
    setDesktopFileName(program);

    setWindowIcon(programIcon());
    installQtTranslation(*this);

    substituteDesignFont();
}

bool SrokovedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const srokoved::CoreError& error) {
        showErrorReport(coreErrorText(error));
    } catch (const std::exception& error) {
        showErrorReport(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorReport(QStringLiteral("Неизвестная ошибка"));
    }
    return true;
}
