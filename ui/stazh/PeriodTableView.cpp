/*
 * Sets up a table view for typing periods from the keyboard and reroutes Tab, Enter and Ctrl+Tab.
 * moveCursor walks the cells in reading order as one flat place, row times column count plus
 * column, and skips hidden columns and cells that are neither editable nor checkable. Past the
 * last cell it emits rowWantedAfterLast once and, if a row was added meanwhile, carries on into
 * it. keyPressEvent turns Enter outside an editor into the same MoveNext step.
 */
#include "PeriodTableView.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

PeriodTableView::PeriodTableView(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    // Single cells are selected, not rows, so chosenRows has to fold the selected cells back into
    // rows.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(true);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QList<int> PeriodTableView::chosenRows() const
{
    QList<int> rows;
    if (selectionModel() != nullptr)
        for (const QModelIndex& index : selectionModel()->selectedIndexes())
            rows.append(index.row());
    if (rows.isEmpty() && currentIndex().isValid())
        rows.append(currentIndex().row());
    // selectedIndexes gives one index per cell, so a row with three selected cells appears three
    // times until sort and unique leave it once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void PeriodTableView::keyPressEvent(QKeyEvent* event)
{
    // Tab moves between cells, so Ctrl+Tab is the way out of the table.
    const Qt::KeyboardModifiers chord = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        chord.testFlag(Qt::ControlModifier)) {
        const bool forward = event->key() == Qt::Key_Tab && !chord.testFlag(Qt::ShiftModifier);
        // QAbstractScrollArea's version is called directly, skipping QAbstractItemView's, which
        // with tab navigation on would step to another cell instead of leaving.
        QAbstractScrollArea::focusNextPrevChild(forward);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad flag was masked out of chord, so the keypad's Enter, which carries it, passes the
    // NoModifier test; inside an editor, Enter is left to the base class.
    if (enter && state() != QAbstractItemView::EditingState && chord == Qt::NoModifier) {
        const QModelIndex next = moveCursor(QAbstractItemView::MoveNext, Qt::NoModifier);
        if (next.isValid())
            setCurrentIndex(next);
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex PeriodTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if ((action != MoveNext && action != MovePrevious) || !current.isValid())
        return QTableView::moveCursor(action, modifiers);
    const int columns = model()->columnCount();
    const int step = action == MoveNext ? 1 : -1;
    // Kept as long long so the product cannot overflow int; with 4 columns, row 2 column 3 is
    // place 11, and the next, 12, is row 3 column 0.
    long long place = static_cast<long long>(current.row()) * columns + current.column();
    bool rowAsked = false;
    for (;;) {
        place += step;
        if (place < 0)
            return current;
        if (place >= static_cast<long long>(model()->rowCount()) * columns) {
            // rowAsked limits the signal to one emission per call. With no columns the bound is 0,
            // so the loop always ends here before place / columns could divide by zero.
            if (rowAsked)
                return current;
            rowAsked = true;
            emit rowWantedAfterLast();
            // The row count is read again: only a row added while the signal was handled makes
            // this place valid.
            if (place >= static_cast<long long>(model()->rowCount()) * columns)
                return current;
        }
        const QModelIndex candidate =
            model()->index(static_cast<int>(place / columns), static_cast<int>(place % columns));
        const Qt::ItemFlags flags = candidate.flags();
        // Passing over cells that take no input lets Tab from a row's last input cell land on the
        // next row's first input cell.
        if (!isColumnHidden(candidate.column()) &&
            (flags & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
            return candidate;
    }
}
