#pragma once
// The persons of an opened or pasted table: which rows are whose, one
// person's rows to load, and the summary of them all, written as the
// command line's summary writes it (CSV or XLSX).

#include "TableRows.h"

#include "people_summary.h"
#include "person_groups.h"
#include "service_period.h"

#include <QString>

#include <vector>

std::vector<srokoved::PersonGroup> personGroups(const TableRows& table);

// The person's rows, the name in `person`; the rest of `table` as it was.
TableRows rowsOfPerson(const TableRows& table, const srokoved::PersonGroup& group);

// The name to show for the person: the name beside a number, else the person.
QString personName(const srokoved::PersonGroup& group);

// The header line, then a line for each person, counted as the window
// counts one person's list.
std::vector<srokoved::SummaryLine> peopleSummary(const TableRows& table, const RowReadingContext& context,
                                                 const srokoved::CountingRules& rules);

// The lines as CSV (UTF-8 with a byte order mark, ';', CRLF) or, for a
// path ending in .xlsx, as a workbook's «Сводка» sheet. An empty text on
// success, otherwise what went wrong, for the user.
QString writePeopleSummary(const std::vector<srokoved::SummaryLine>& lines, const QString& path);
