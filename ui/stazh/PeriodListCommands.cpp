/*
 * Undoable list changes that act through the model's Direct methods, which change rows without
 * touching the undo stack, then recount so that lengths, faults and overlaps match the rows.
 * QUndoStack::push runs redo at once, so pushing a command is what applies it.
 */
#include "PeriodListCommands.h"

#include "PeriodListModel.h"

EditRowCommand::EditRowCommand(PeriodListModel* model, int row, PeriodRow before,
                               PeriodRow after)
    : QUndoCommand(QStringLiteral("правку строки %1").arg(row + 1)), model_(model), row_(row),
      before_(std::move(before)), after_(std::move(after))
{
}

void EditRowCommand::undo()
{
    model_->replaceRowDirectly(row_, before_);
    model_->recount();
}

void EditRowCommand::redo()
{
    model_->replaceRowDirectly(row_, after_);
    model_->recount();
}

InsertRowsCommand::InsertRowsCommand(PeriodListModel* model, int at, PeriodRows rows,
                                     const QString& text)
    : QUndoCommand(text), model_(model), at_(at), rows_(std::move(rows))
{
}

void InsertRowsCommand::undo()
{
    // Removes as many rows as redo put in, from the same place.
    model_->removeRowsDirectly(at_, static_cast<int>(rows_.size()));
    model_->recount();
}

void InsertRowsCommand::redo()
{
    model_->insertRowsDirectly(at_, rows_);
    model_->recount();
}

RemoveRowsCommand::RemoveRowsCommand(PeriodListModel* model, QList<RowRun> runs)
    : QUndoCommand(QStringLiteral("удаление строк")), model_(model), runs_(std::move(runs))
{
}

void RemoveRowsCommand::undo()
{
    model_->insertRunsDirectly(runs_);
    model_->recount();
}

void RemoveRowsCommand::redo()
{
    model_->removeRunsDirectly(runs_);
    model_->recount();
}
