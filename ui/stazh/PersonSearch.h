#pragma once
// Finding a person as the user types: every word typed must occur in the
// number or the name, whatever the case, ё and е alike.

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

class PersonListModel;

// Lower case, ё written as е.
QString searchForm(const QString& text);

class PersonSearchModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PersonSearchModel(PersonListModel* people, QObject* parent = nullptr);

    void setSearch(const QString& typed);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    PersonListModel* people_;
    QStringList words_;
};
