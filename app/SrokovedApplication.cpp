#include "SrokovedApplication.h"

#include "CoreErrorText.h"
#include "DesignFont.h"
#include "ErrorReport.h"
#include "QtTextsSupplement.h"
#include "srokoved_version.h"

#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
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
// stay in English, but for the few we supply ourselves.
void installQtTranslation(QCoreApplication& application)
{
    auto* translation = new QTranslator(&application);
    if (translation->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(translation);
    else
        delete translation;
    application.installTranslator(new QtTextsSupplement(&application));
}

QtMessageHandler qtMessageHandler = nullptr;
QString startingProgram;

QString environmentValue(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QStringLiteral("не задан") : QStringLiteral("«%1»").arg(value);
}

// Where no screen can be opened, Qt ends the start with an English message
// and an abort, which leaves a core dump. The user gets a Russian sentence
// and exit status 1 instead; Qt's words follow as the details.
void screenlessStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (qtMessageHandler)
            qtMessageHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
        return;
    }
    const QString text =
        QStringLiteral("%1: окно не открыть — нет доступа к графическому экрану (DISPLAY: %2, WAYLAND_DISPLAY: %3). "
                       "Запустите программу в графическом сеансе; считать без окна можно в srokoved-cli.\n"
                       "Подробности: %4")
            .arg(startingProgram, environmentValue("DISPLAY"), environmentValue("WAYLAND_DISPLAY"), message.trimmed());
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Watches the messages of QApplication's own construction, where a missing
// screen is found; passes argc through for the base class.
int& watchingTheStart(int& argc, const QString& program)
{
    startingProgram = program;
    qtMessageHandler = qInstallMessageHandler(screenlessStartMessage);
    return argc;
}

} // namespace

SrokovedApplication::SrokovedApplication(int& argc, char** argv, const QString& program)
    : QApplication(watchingTheStart(argc, program), argv)
{
    qInstallMessageHandler(qtMessageHandler);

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
