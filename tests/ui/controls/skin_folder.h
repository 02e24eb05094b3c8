/*
 * Creates the folder with mkpath and writes each given content in full. Returns false at the first
 * failure, and a failed skin.ini leaves style.qss unwritten.
 */
#pragma once
// Writes an external skin folder for a test: <root>/<name>/skin.ini and
// style.qss, each only when given.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <optional>

inline bool writeSkinFolder(const QString& root, const QString& name,
                            const std::optional<QByteArray>& ini,
                            const std::optional<QByteArray>& styleSheet)
{
    QDir dir(root);
    if (!dir.mkpath(name))
        return false;
    const auto write = [&](const QString& file, const std::optional<QByteArray>& content) {
        if (!content)
            return true;
        QFile out(dir.filePath(name + u'/' + file));
        // WriteOnly replaces any existing file. A write shorter than the content counts as a
        // failure.
        return out.open(QIODevice::WriteOnly) && out.write(*content) == content->size();
    };
    return write(QStringLiteral("skin.ini"), ini) && write(QStringLiteral("style.qss"), styleSheet);
}
