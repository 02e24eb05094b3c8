#pragma once
// One loaded skin: its style sheet and its general colours. The same loader
// reads the built-in skins from the resources and external ones from disk.

#include <QColor>
#include <QMap>
#include <QString>

#include <optional>

struct Skin {
    QString styleSheet;
    QMap<QString, QColor> globalColors;  // GLOBALINFO, keys in upper case

    // Reads skin.ini and style.qss from the folder; nothing when either is
    // missing, unreadable or malformed (the format is described in
    // TsSkinManager.h).
    static std::optional<Skin> load(const QString& folder);
};

// "r,g,b" with each part a whole number 0..255.
std::optional<QColor> parseSkinColor(const QString& text);
