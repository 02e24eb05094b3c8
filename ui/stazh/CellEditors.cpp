/*
 * CellEditorDelegate gives each cell a frameless TsEdit skinned as EDIT and named after its column
 * header. It moves text between that editor and the model's edit role. Its event filter turns
 * Return and Enter into a commit followed by a move to the next cell. DateCellDelegate swaps in
 * TsDateEdit, starts typing at the first position, and stores a date left blank as an empty cell.
 */
#include "CellEditors.h"

#include "TsDateEdit.h"
#include "TsEdit.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

// Skinned as the main window's fields, without the frame: the cell's grid
// lines frame it.
void styleAsField(QLineEdit* editor, const QModelIndex& index)
{
    editor->setProperty("skinSection", QStringLiteral("EDIT"));
    editor->setFrame(false);
    // The column's header text becomes the editor's accessible name, so a screen reader announces
    // which column is being edited.
    editor->setAccessibleName(
        index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
}

} // namespace

QWidget* CellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const
{
    auto* editor = new TsEdit(parent);
    styleAsField(editor, index);
    return editor;
}

void CellEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The cast relies on createEditor: both delegates create editors that are passed to
    // styleAsField as QLineEdit.
    auto* field = static_cast<QLineEdit*>(editor);
    field->setText(index.data(Qt::EditRole).toString());
}

void CellEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

bool CellEditorDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Both the main Return key and the keypad Enter commit. The event is consumed, so the
        // editor never sees the key.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            auto* editor = qobject_cast<QWidget*>(object);
            emit commitData(editor);
            // EditNextItem is the same hint Tab gives, so the view opens the next cell.
            emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QWidget* DateCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const
{
    auto* editor = new TsDateEdit(parent);
    styleAsField(editor, index);
    return editor;
}

// Typing starts at the first place, as in the main window's date fields.
void DateCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    CellEditorDelegate::setEditorData(editor, index);
    static_cast<TsDateEdit*>(editor)->setCursorPosition(0);
}

// A field left blank stores an empty cell rather than the mask's blanks
// and separators.
void DateCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    const QString text = static_cast<TsDateEdit*>(editor)->displayText();
    // A partly typed date has at least one digit and is stored as shown, separators included, for
    // the model to judge.
    const bool anyDigit = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    model->setData(index, anyDigit ? text : QString(), Qt::EditRole);
}
