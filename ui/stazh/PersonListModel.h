#pragma once
// The persons of a table for the chooser: the personnel number and the
// name side by side where the table has both, and each one's number of
// rows. One model row per person, so thousands of them cost no widgets.

#include "person_groups.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

class PersonListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    PersonListModel(const std::vector<srokoved::PersonGroup>& groups, bool byNumber, QObject* parent = nullptr);

    // The person's number and name as the search compares them.
    const QString& searchText(int row) const { return people_[static_cast<std::size_t>(row)].searchText; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Person {
        QString number;  // with byNumber
        QString name;
        int rows = 0;
        QString searchText;
    };
    enum class Column { Number, Name, Rows };
    Column columnAt(int section) const;

    std::vector<Person> people_;
    bool byNumber_;
};
