/*
 * Parses skin INI text line by line into upper-cased section names that map to upper-cased keys
 * and trimmed values. Any line that fits none of the allowed forms fails the whole parse. Lookups
 * upper-case the name they are given, so callers may use any case.
 */
#include "SkinIni.h"

std::optional<SkinIni> SkinIni::parse(QStringView text)
{
    SkinIni ini;
    QMap<QString, QString>* current = nullptr;
    // Trimming also strips a trailing '\r', so files with CRLF line endings parse the same.
    for (QStringView rawLine : text.split(u'\n')) {
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // "[]" is rejected here; "[ ]" passes this check but trims to an empty name and fails
            // below.
            if (!line.endsWith(u']') || line.size() < 3)
                return std::nullopt;
            const QString name = line.mid(1, line.size() - 2).trimmed().toString().toUpper();
            if (name.isEmpty())
                return std::nullopt;
            // operator[] creates the section if it is missing, so a repeated header reopens the
            // same section and later keys are added to it.
            current = &ini.sections_[name];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Fails on a pair before any header, a line with no '=', or one that starts with '='
        // (equals at 0).
        if (current == nullptr || equals <= 0)
            return std::nullopt;
        const QString key = line.left(equals).trimmed().toString().toUpper();
        QStringView value = line.mid(equals + 1);
        // A comment may follow the value, as in "TCLEFT=231,255,255 ; title".
        if (const qsizetype comment = value.indexOf(u';'); comment >= 0)
            value = value.left(comment);
        if (key.isEmpty())
            return std::nullopt;
        // A duplicate key overwrites the earlier value; an empty value is kept as an empty string.
        current->insert(key, value.trimmed().toString());
    }
    return ini;
}

bool SkinIni::hasSection(const QString& section) const
{
    return sections_.contains(section.toUpper());
}

QMap<QString, QString> SkinIni::section(const QString& section) const
{
    return sections_.value(section.toUpper());
}
