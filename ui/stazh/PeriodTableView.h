#pragma once
// The table of periods: typing in a cell starts editing it, F2 edits it as
// it is, Enter outside an editor moves on to the next cell, as Tab does, and
// Ctrl+Tab leaves the table. Tab stops only at cells that take input, and
// Tab past the last one asks for a new row.

#include <QTableView>

class PeriodTableView : public QTableView {
    Q_OBJECT
public:
    explicit PeriodTableView(QWidget* parent = nullptr);

    // The rows with a selected cell, in ascending order; the current row
    // when nothing is selected.
    QList<int> chosenRows() const;

signals:
    // Tab (or Enter) went past the last cell; a row added now is moved to.
    void rowWantedAfterLast();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};
