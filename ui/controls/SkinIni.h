#pragma once
// The INI text of a skin: sections of KEY=VALUE lines. Parsing is strict so
// that a damaged file is noticed and the skin rejected instead of half used.

#include <QMap>
#include <QString>
#include <QStringView>

#include <optional>

class SkinIni {
public:
    // Nothing when a line is neither blank, a comment (';' or '#'), a
    // "[SECTION]" header nor a "KEY=VALUE" pair inside a section.
    static std::optional<SkinIni> parse(QStringView text);

    bool hasSection(const QString& section) const;
    // Section and key names are case-insensitive.
    QMap<QString, QString> section(const QString& section) const;

private:
    QMap<QString, QMap<QString, QString>> sections_;
};
