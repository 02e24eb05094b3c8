/*
 * Implements the person search: setSearch turns the typed text into lower-case words, and
 * filterAcceptsRow keeps a person whose search text contains every one.
 */
#include "PersonSearch.h"

#include "PersonListModel.h"

QString searchForm(const QString& text)
{
    QString form = text.toLower();
    // Lower-cased first, so Ё becomes ё and then е.
    form.replace(u'ё', u'е');
    return form;
}

PersonSearchModel::PersonSearchModel(PersonListModel* people, QObject* parent)
    : QSortFilterProxyModel(parent), people_(people)
{
    setSourceModel(people);
}

void PersonSearchModel::setSearch(const QString& typed)
{
    const QStringList words = searchForm(typed).split(u' ', Qt::SkipEmptyParts);
    // An unchanged word list, as after a trailing space, does not refilter.
    if (words == words_)
        return;
    words_ = words;
    invalidateRowsFilter();
}

bool PersonSearchModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const QString& text = people_->searchText(sourceRow);
    for (const QString& word : words_)
        if (!text.contains(word))
            return false;
    return true;
}
