/*
 * Turns the groups of a table into a flat table of persons, one Person per group and in the same
 * order, so a model row is the group's index. With byNumber the group's key is a personnel number
 * shown beside the name; otherwise the key is the name and columnAt shifts the sections so the
 * number column is not shown. Each person's search text is made once here, so filtering thousands
 * of persons does not rebuild it.
 */
#include "PersonListModel.h"

#include "PersonSearch.h"

namespace {

// Rows above the first person the table names.
const QString kNobody = QStringLiteral("(не указан)");

} // namespace

PersonListModel::PersonListModel(const std::vector<srokoved::PersonGroup>& groups, bool byNumber, QObject* parent)
    : QAbstractTableModel(parent), byNumber_(byNumber)
{
    people_.reserve(groups.size());
    for (const srokoved::PersonGroup& group : groups) {
        Person person;
        const QString key = QString::fromStdString(group.person);
        if (byNumber) {
            person.number = key;
            person.name = QString::fromStdString(group.name);
        } else {
            person.name = key;
        }
        // An empty key replaces the name even with byNumber, leaving the number blank.
        if (key.isEmpty())
            person.name = kNobody;
        person.rows = static_cast<int>(group.rows.size());
        // Without byNumber the number is empty and the text starts with a space; search words
        // never contain spaces, so this does not change any match.
        person.searchText = searchForm(person.number + u' ' + person.name);
        people_.push_back(std::move(person));
    }
}

PersonListModel::Column PersonListModel::columnAt(int section) const
{
    // Without byNumber section 0 is Name and section 1 is Rows; with it the section is the column
    // as it is.
    return static_cast<Column>(byNumber_ ? section : section + 1);
}

int PersonListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(people_.size());
}

int PersonListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : (byNumber_ ? 3 : 2);
}

QVariant PersonListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Person& person = people_[static_cast<std::size_t>(index.row())];
    const Column column = columnAt(index.column());
    // The row count is right-aligned.
    if (role == Qt::TextAlignmentRole && column == Column::Rows)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // The accessible text is the shown text, so screen readers read what the cell displays.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (column) {
    case Column::Number:
        return person.number;
    case Column::Name:
        return person.name;
    case Column::Rows:
        // An int, so the view shows it as a number.
        return person.rows;
    }
    return {};
}

QVariant PersonListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (columnAt(section)) {
    case Column::Number:
        return QStringLiteral("Таб. №");
    case Column::Name:
        return QStringLiteral("ФИО");
    case Column::Rows:
        return QStringLiteral("Строк");
    }
    return {};
}
