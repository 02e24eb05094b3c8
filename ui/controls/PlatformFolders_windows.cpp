// Folders on Windows.

#include "TsSkinManager.h"

// Skins have always been looked for at the root of drive C there.
QString TsSkinManager::defaultSkinDirectory()
{
    return QStringLiteral("c:\\Skins");
}
