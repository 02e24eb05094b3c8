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
    model_->removeRowsDirectly(at_, static_cast<int>(rows_.size()));
    model_->recount();
}

void InsertRowsCommand::redo()
{
    model_->insertRowsDirectly(at_, rows_);
    model_->recount();
}

RemoveRowsCommand::RemoveRowsCommand(PeriodListModel* model,
                                     QList<std::pair<int, PeriodRow>> rows)
    : QUndoCommand(QStringLiteral("удаление строк")), model_(model), rows_(std::move(rows))
{
}

// Ascending on the way back, so each row returns to the place it had.
void RemoveRowsCommand::undo()
{
    for (const auto& [at, row] : rows_)
        model_->insertRowsDirectly(at, {row});
    model_->recount();
}

// Descending, so the places of the rows still to go stay as recorded.
void RemoveRowsCommand::redo()
{
    for (auto it = rows_.crbegin(); it != rows_.crend(); ++it)
        model_->removeRowsDirectly(it->first, 1);
    model_->recount();
}
