/*
 * Finds table columns by exact header names, after trimming and lowercasing, and recognises the
 * three end-cell words for "to this day".
 */
#include "TableColumns.h"

// Stand-in until the table reader's column finder is merged.
std::optional<TableColumns> columnsFromHeader(const QStringList& header)
{
    TableColumns columns;
    // A name that repeats takes its last column.
    for (int i = 0; i < header.size(); ++i) {
        const QString name = header[i].trimmed().toLower();
        if (name == QStringLiteral("начало"))
            columns.start = i;
        else if (name == QStringLiteral("конец"))
            columns.end = i;
        else if (name == QStringLiteral("коэффициент"))
            columns.coefficient = i;
        else if (name == QStringLiteral("примечание"))
            columns.note = i;
        else if (name == QStringLiteral("фио"))
            columns.person = i;
    }
    // A header without both a start and an end column is not taken as a header.
    if (!columns.start || !columns.end)
        return std::nullopt;
    return columns;
}

bool isUntilNowCell(const QString& text)
{
    const QString t = text.trimmed().toLower();
    return t == QStringLiteral("н.в.") || t == QStringLiteral("по н.в.") ||
           t == QStringLiteral("по настоящее время");
}
