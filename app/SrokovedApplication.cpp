#include "SrokovedApplication.h"

#include "CoreErrorText.h"
#include "DesignFont.h"
#include "ErrorReport.h"
#include "srokoved_version.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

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

} // namespace

SrokovedApplication::SrokovedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The name places the user's skin folder; the title shown to the user
    // comes from applicationTitle().
    setApplicationName(QStringLiteral("srokoved"));
    setApplicationVersion(QString::fromUtf8(srokoved::kVersion));
    setDesktopFileName(QStringLiteral("srokoved"));

    setWindowIcon(programIcon());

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
