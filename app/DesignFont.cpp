#include "DesignFont.h"

#include <QFont>
#include <QFontDatabase>

void substituteDesignFont()
{
    const QString designed = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(designed))
        return;
    const QString nearMatch = QStringLiteral("Liberation Sans");
    if (QFontDatabase::hasFamily(nearMatch))
        QFont::insertSubstitution(designed, nearMatch);
    else
        QFont::insertSubstitution(designed,
                                  QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}
