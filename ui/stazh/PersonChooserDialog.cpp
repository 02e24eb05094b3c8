/*
 * Lets the user pick one person of a table split into groups. PersonListModel holds one row per
 * group, PersonSearchModel filters it by the words in the search field, and the list shows the
 * filtered rows, so chosen maps the current row back to the source row, which is the group's
 * index. The search field keeps focus while the arrow and page keys are passed to the list, and
 * printable keys typed in the list go back to the search field. Ok is enabled only while some row
 * is current, and activating a row accepts the dialog.
 */
#include "PersonChooserDialog.h"

#include "PersonListModel.h"
#include "PersonSearch.h"
#include "ShownTextAccessible.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>

PersonChooserDialog::PersonChooserDialog(const std::vector<srokoved::PersonGroup>& groups, bool byNumber,
                                         QWidget* parent)
    : QDialog(parent), people_(new PersonListModel(groups, byNumber, this)),
      found_(new PersonSearchModel(people_, this))
{
    exposeShownTextAsValue();
    setupUi(this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Загрузить"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    personList->setModel(found_);
    QHeaderView* header = personList->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Set after the general mode, so only the name column stretches: it is section 1 when the
    // number column is shown, section 0 otherwise.
    header->setSectionResizeMode(byNumber ? 1 : 0, QHeaderView::Stretch);
    // Thousands of persons: rows of one height need not be measured.
    personList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitRows();
    // Counts the groups, the «(не указан)» one for rows above the first named person included.
    promptLabel->setText(QStringLiteral("В таблице сотрудников: %1. Выберите, чьи периоды загрузить:")
                             .arg(groups.size()));

    searchEdit->installEventFilter(this);
    personList->installEventFilter(this);
    connect(searchEdit, &QLineEdit::textChanged, this, &PersonChooserDialog::applySearch);
    connect(personList, &QAbstractItemView::activated, this, &QDialog::accept);
    // When the search finds nobody, applySearch makes the invalid index current, and this turns Ok
    // off.
    connect(personList->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(personList->currentIndex().isValid());
    });
    // The empty search shows everyone and makes the first person current from the start.
    applySearch({});
    searchEdit->setFocus();
}

void PersonChooserDialog::fitRows()
{
    // Fixed mode gives every row this one height, taken from the font once, plus 6 pixels, instead
    // of measuring thousands of rows.
    personList->verticalHeader()->setDefaultSectionSize(personList->fontMetrics().height() + 6);
    personList->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
}

std::optional<std::size_t> PersonChooserDialog::chosen() const
{
    const QModelIndex current = personList->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    // The list shows proxy rows, so the row is mapped to the source; there, row n is the n-th
    // group, as the model is built in group order.
    return static_cast<std::size_t>(found_->mapToSource(current).row());
}

// The chosen person stays chosen while the list shows them, else the first
// one shown is: Enter always loads a person the user sees.
void PersonChooserDialog::applySearch(const QString& typed)
{
    // Kept in source terms because the proxy renumbers its rows when the filter changes: a person
    // shown at row 3 may be row 0 after the search narrows, and mapping back finds them there.
    const QModelIndex before = found_->mapToSource(personList->currentIndex());
    found_->setSearch(typed);
    const QModelIndex kept = found_->mapFromSource(before);
    // Falls back to the first shown row; with none shown index(0, 0) is invalid and nothing is
    // current.
    personList->setCurrentIndex(kept.isValid() ? kept : found_->index(0, 0));
    showFound();
}

void PersonChooserDialog::showFound()
{
    const int found = found_->rowCount();
    foundLabel->setText(found == 0 ? QStringLiteral("Никто не найден")
                                   : QStringLiteral("Найдено: %1 из %2").arg(found).arg(people_->rowCount()));
    announceShownTextChange(foundLabel);
}

// Keys the search field has no use for move in the list; letters typed in
// the list go to the search field.
bool PersonChooserDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The rows follow the list's font, which comes from the window that asks.
    if (watched == personList && event->type() == QEvent::FontChange)
        fitRows();
    // FontChange and other events that are not key presses still go on to the base class.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == searchEdit) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Returning true keeps the search field from handling the key too.
            QCoreApplication::sendEvent(personList, event);
            return true;
        default:
            break;
        }
    } else if (watched == personList && !key->text().isEmpty() && key->text().at(0).isPrint() &&
               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Ctrl and Alt chords stay with the list. Focus moves first so later keys go straight to
        // the field, and the event is resent so the first letter is not lost.
        searchEdit->setFocus();
        QCoreApplication::sendEvent(searchEdit, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
