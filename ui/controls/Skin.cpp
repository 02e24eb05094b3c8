/*
 * Loads a skin from a folder, or nothing at all. Both skin.ini and style.qss must be readable, the
 * style sheet must be non-blank, the INI must parse and hold GLOBALINFO, and every GLOBALINFO
 * value must be a colour. Any failure rejects the whole skin.
 */
#include "Skin.h"

#include "SkinIni.h"

#include <QFile>
#include <QStringList>

namespace {

std::optional<QString> readUtf8File(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read error after a successful open counts as missing, so partly read bytes are never used.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

} // namespace

std::optional<QColor> parseSkinColor(const QString& text)
{
    // Parts are trimmed before conversion, so "10, 20, 30" is accepted. "10,20", "1,2,3,4" and
    // "10,20,256" each give nothing.
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    int rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        rgb[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || rgb[i] < 0 || rgb[i] > 255)
            return std::nullopt;
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

std::optional<Skin> Skin::load(const QString& folder)
{
    const std::optional<QString> iniText = readUtf8File(folder + QStringLiteral("/skin.ini"));
    const std::optional<QString> styleSheet = readUtf8File(folder + QStringLiteral("/style.qss"));
    // A style sheet that is only whitespace counts as missing.
    if (!iniText || !styleSheet || styleSheet->trimmed().isEmpty())
        return std::nullopt;
    const std::optional<SkinIni> ini = SkinIni::parse(*iniText);
    if (!ini || !ini->hasSection(QStringLiteral("GLOBALINFO")))
        return std::nullopt;

    Skin skin;
    skin.styleSheet = *styleSheet;
    const QMap<QString, QString> global = ini->section(QStringLiteral("GLOBALINFO"));
    // Other sections are ignored. Keys arrive upper-cased from the INI parser, which is why
    // lookups must use upper case.
    for (auto it = global.cbegin(); it != global.cend(); ++it) {
        const std::optional<QColor> color = parseSkinColor(it.value());
        // One bad colour rejects the whole skin rather than dropping that key.
        if (!color)
            return std::nullopt;
        skin.globalColors.insert(it.key(), *color);
    }
    return skin;
}
