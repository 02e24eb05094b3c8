// Folders on Linux and the other Unix systems.

#include "TsSkinManager.h"

#include <QStandardPaths>

// No shared folder at a drive's root here: the user's data folder
// (~/.local/share/srokoved on Linux), named outright: the application's own
// data folder would also hold the organisation's name.
QString TsSkinManager::defaultSkinDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/srokoved/Skins");
}
