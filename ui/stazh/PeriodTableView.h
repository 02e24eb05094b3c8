#pragma once
// The table of periods: typing in a cell starts editing it, F2 edits it as
// it is, Enter outside an editor moves on to the next cell, as Tab does, and
// Ctrl+Tab leaves the table.

#include <QTableView>

class PeriodTableView : public QTableView {
    Q_OBJECT
public:
    explicit PeriodTableView(QWidget* parent = nullptr);

    // The rows with a selected cell, in ascending order; the current row
    // when nothing is selected.
    QList<int> chosenRows() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
