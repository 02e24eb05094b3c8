#pragma once
// Which person of a table to load: a list to search as one types, moved in
// with the arrows from the search field, Enter to load, Esc to cancel.

#include "ui_PersonChooserDialog.h"

#include "person_groups.h"

#include <QDialog>

#include <optional>
#include <vector>

class PersonListModel;
class PersonSearchModel;

class PersonChooserDialog : public QDialog, private Ui::PersonChooserDialog {
    Q_OBJECT
public:
    PersonChooserDialog(const std::vector<srokoved::PersonGroup>& groups, bool byNumber, QWidget* parent = nullptr);

    // The person chosen, as an index into the groups; none while no one is.
    std::optional<std::size_t> chosen() const;

    QLineEdit* search() const { return searchEdit; }
    QTableView* list() const { return personList; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applySearch(const QString& typed);
    void showFound();
    void fitRows();

    PersonListModel* people_;
    PersonSearchModel* found_;
};
