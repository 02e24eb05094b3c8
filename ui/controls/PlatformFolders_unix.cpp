// Folders on Linux and the other Unix systems.

#include "TsSkinManager.h"

#include <QStandardPaths>

// No shared folder at a drive's root here: the user's application data
// (~/.local/share/srokoved on Linux).
QString TsSkinManager::defaultSkinDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Skins");
}
