#pragma once
// Where a table's columns are, found by their header names the way the
// command line finds them, and the end-cell words for "to this day".

#include <QString>
#include <QStringList>

#include <optional>

struct TableColumns {
    std::optional<int> person;
    std::optional<int> start;
    std::optional<int> end;
    std::optional<int> coefficient;
    std::optional<int> note;
};

// The columns when the line is a header naming at least start and end.
std::optional<TableColumns> columnsFromHeader(const QStringList& header);

// «н.в.», «по н.в.», «по настоящее время».
bool isUntilNowCell(const QString& text);
