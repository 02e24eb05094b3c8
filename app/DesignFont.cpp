#include "DesignFont.h"

#include <QFont>

void substituteDesignFont()
{
    // Qt tries a family's substitutes only when the family itself is not
    // installed, so this needs no look-up of its own; asking the font
    // database whether either family exists cost a fontconfig alias search
    // at every start. Without Liberation Sans either, Qt falls back to the
    // system's default sans.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
