#pragma once
// The undoable changes of the period list: one row edited, rows inserted
// (added or pasted), rows removed. Their texts follow «Отменить» and
// «Повторить» in the Edit menu, so they are in lower case and the
// accusative: «Отменить правку строки 1».

#include "PeriodRow.h"

#include <QUndoCommand>


class PeriodListModel;

class EditRowCommand : public QUndoCommand {
public:
    EditRowCommand(PeriodListModel* model, int row, PeriodRow before, PeriodRow after);
    void undo() override;
    void redo() override;

private:
    PeriodListModel* model_;
    int row_;
    PeriodRow before_;
    PeriodRow after_;
};

class InsertRowsCommand : public QUndoCommand {
public:
    InsertRowsCommand(PeriodListModel* model, int at, PeriodRows rows, const QString& text);
    void undo() override;
    void redo() override;

private:
    PeriodListModel* model_;
    int at_;
    PeriodRows rows_;
};

class RemoveRowsCommand : public QUndoCommand {
public:
    // Runs in ascending order, none touching the next, each at its place
    // before any went.
    RemoveRowsCommand(PeriodListModel* model, QList<RowRun> runs);
    void undo() override;
    void redo() override;

private:
    PeriodListModel* model_;
    QList<RowRun> runs_;
};
