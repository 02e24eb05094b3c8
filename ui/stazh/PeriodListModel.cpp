/*
 * Table model for the period list: it holds the typed rows, the ListCount made from them, and an
 * undo stack through which every user change goes. Adding, pasting, removing and editing push
 * commands. Their redo and undo call the Direct methods, which change rows_ and tell the view, and
 * then recount, which rebuilds count_ and marks every cell changed. data() reads a row and its
 * RowCount by the same index, so count_ has to be recounted after each change to rows_. setRules,
 * setCountOn and resetRows also recount.
 */
#include "PeriodListModel.h"

#include "CopiedRows.h"
#include "PeriodListCommands.h"
#include "RowFaultText.h"

#include "assumed_date.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QStyle>

#include <algorithm>

namespace {

// These are the backgrounds for faulty and overlapping rows, and the text colour for an until-now
// end or a date taken for one typed in part.
const QColor kFaultColor(0xf6, 0xcf, 0xcf);
const QColor kOverlapColor(0xfb, 0xe8, 0xb0);
const QColor kTodayColor(0x5a, 0x6b, 0x7d);

PeriodColumn columnOf(const QModelIndex& index)
{
    // This holds only while the enum's order matches the model's column indexes.
    return static_cast<PeriodColumn>(index.column());
}

QString* typedText(PeriodRow& row, PeriodColumn column)
{
    // Gives the row's text for the text columns only; UntilNow and Length give null, which setData
    // refuses.
    switch (column) {
    case PeriodColumn::Start:
        return &row.start;
    case PeriodColumn::End:
        return &row.end;
    case PeriodColumn::Coefficient:
        return &row.coefficient;
    case PeriodColumn::Note:
        return &row.note;
    case PeriodColumn::UntilNow:
    case PeriodColumn::Length:
        break;
    }
    return nullptr;
}

// The date field leaves a blank where a digit was not typed («1 .1 .2016»).
// A date that reads without the blanks is kept in the field's own form, as
// a pasted one is; anything else stays as typed, for the user to see.
QString typedDate(const QString& typed, const RowReadingContext& context)
{
    // Every space is removed, not only the blanks, before reading: «1 .1 .2016» reads as
    // «1.1.2016» and is stored in fieldText's form.
    QString compact = typed;
    compact.remove(u' ');
    const std::optional<srokoved::CivilDate> date = readCellDate(compact, context);
    return date ? fieldText(*date, context) : typed;
}

} // namespace

PeriodListModel::PeriodListModel(const RowReadingContext& context, QObject* parent)
    : QAbstractTableModel(parent), context_(context),
      faultIcon_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)),
      overlapIcon_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation))
{
}

void PeriodListModel::setRules(const srokoved::CountingRules& rules)
{
    // The rules change the count at once, with no undo step.
    rules_ = rules;
    recount();
}

void PeriodListModel::setCountOn(std::optional<srokoved::CivilDate> date)
{
    context_.countOn = date;
    recount();
}

void PeriodListModel::addRow(int at)
{
    PeriodRow row;
    // A new row starts with the default coefficient, not an empty one.
    row.coefficient = defaultCoefficientText(context_);
    // The place is clamped: -1 inserts at the top, anything past the end appends.
    undoStack_.push(new InsertRowsCommand(this, std::clamp(at, 0, rowCount()), {row},
                                          QStringLiteral("добавление строки")));
}

void PeriodListModel::pasteRows(int at, const PeriodRows& rows)
{
    // An empty paste pushes nothing, so no empty step appears in the undo history.
    if (rows.isEmpty())
        return;
    undoStack_.push(new InsertRowsCommand(this, std::clamp(at, 0, rowCount()), rows,
                                          QStringLiteral("вставку строк")));
}

void PeriodListModel::removeRowsAt(QList<int> rows)
{
    // Sorted and unique, so the runs come out ascending and a row picked twice is removed once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QList<RowRun> runs;
    for (const int row : rows) {
        if (row < 0 || row >= rowCount())
            continue;
        // A row starts a new run unless it directly follows the last one: rows {2,3,5} give runs
        // at 2 (two rows) and at 5 (one row), each at its index before removal.
        if (runs.isEmpty() || runs.last().at + runs.last().rows.size() != row)
            runs.append(RowRun{row, {}});
        runs.last().rows.append(rows_[row]);
    }
    // If no index was in range, no command is pushed.
    if (!runs.isEmpty())
        undoStack_.push(new RemoveRowsCommand(this, std::move(runs)));
}

void PeriodListModel::resetRows(const PeriodRows& rows)
{
    beginResetModel();
    rows_ = rows;
    endResetModel();
    // The history is cleared because its commands hold indexes into the replaced rows.
    undoStack_.clear();
    recount();
}

void PeriodListModel::insertRowsDirectly(int at, const PeriodRows& rows)
{
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    // Spliced in one pass: inserting one by one moves the rows after them
    // once for every row inserted.
    PeriodRows joined;
    joined.reserve(rows_.size() + rows.size());
    // first(at) and sliced(at) need 0 ≤ at ≤ size; addRow and pasteRows clamp, and undo reuses
    // recorded places.
    joined << rows_.first(at) << rows << rows_.sliced(at);
    rows_ = std::move(joined);
    endInsertRows();
}

void PeriodListModel::removeRowsDirectly(int at, int count)
{
    beginRemoveRows({}, at, at + count - 1);
    rows_.remove(at, count);
    endRemoveRows();
}

// A few runs move one by one, so the view keeps its current cell and
// selection. Many are done in one pass with a reset: the view's bookkeeping
// for each run walks the whole list, and 50,000 runs took minutes.
constexpr qsizetype kRunsMovedOneByOne = 16;

// Ascending, so each run returns to the place it had.
void PeriodListModel::insertRunsDirectly(const QList<RowRun>& runs)
{
    // At most kRunsMovedOneByOne runs go through insertRowsDirectly in order, so each run's
    // recorded place is already right when it is inserted.
    if (runs.size() <= kRunsMovedOneByOne) {
        for (const RowRun& run : runs)
            insertRowsDirectly(run.at, run.rows);
        return;
    }
    beginResetModel();
    PeriodRows joined;
    qsizetype kept = 0;
    for (const RowRun& run : runs) {
        // joined.size() is where the list stands so far; before counts the kept rows that come
        // ahead of this run: with rows_ [A,D] and a run at 1 of [B,C], one row A is copied, then B
        // and C.
        const qsizetype before = run.at - joined.size();
        joined << rows_.sliced(kept, before) << run.rows;
        kept += before;
    }
    joined << rows_.sliced(kept);
    rows_ = std::move(joined);
    endResetModel();
}

// Descending, so the places of the runs still to go stay as recorded.
void PeriodListModel::removeRunsDirectly(const QList<RowRun>& runs)
{
    if (runs.size() <= kRunsMovedOneByOne) {
        for (auto run = runs.crbegin(); run != runs.crend(); ++run)
            removeRowsDirectly(run->at, static_cast<int>(run->rows.size()));
        return;
    }
    beginResetModel();
    PeriodRows kept;
    qsizetype from = 0;
    for (const RowRun& run : runs) {
        // Rows between runs are kept and each run is skipped: with 10 rows and runs at 2 (two
        // rows) and 6 (one row), rows 0–1, 4–5 and 7–9 remain.
        kept << rows_.sliced(from, run.at - from);
        from = run.at + run.rows.size();
    }
    kept << rows_.sliced(from);
    rows_ = std::move(kept);
    endResetModel();
}

void PeriodListModel::replaceRowDirectly(int at, const PeriodRow& row)
{
    // No signal here: the recount that each command makes next emits dataChanged over the whole
    // table.
    rows_[at] = row;
}

void PeriodListModel::recount()
{
    count_ = countList(rows_, context_, rules_);
    // Every cell is marked because one row's change can alter other rows' overlaps; an empty list
    // is skipped because index(-1, …) is invalid, yet counted is still emitted.
    if (!rows_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kPeriodColumnCount - 1));
    emit counted();
}

int PeriodListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PeriodListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kPeriodColumnCount;
}

QVariant PeriodListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PeriodRow& row = rows_[index.row()];
    // value() gives a default RowCount when count_ is shorter, as it is when the view asks between
    // an insert and the recount after it.
    const RowCount& count = count_.rows.value(index.row());
    const PeriodColumn column = columnOf(index);
    // Only the start and end columns can hold a date taken for one typed in part.
    const srokoved::DateAssumption assumed = column == PeriodColumn::Start ? count.startAssumed
                                             : column == PeriodColumn::End ? count.endAssumed
                                                                           : srokoved::DateAssumption::None;
    const bool taken = assumed != srokoved::DateAssumption::None;
    switch (role) {
    case Qt::DisplayRole:
        // A month or a year typed alone shows the date it counts as; the
        // text stays as typed for editing and saving.
        if (taken)
            return fieldText(column == PeriodColumn::Start ? count.startTaken : count.endTaken, context_);
        return displayText(row, count, column);
    case Qt::EditRole:
        // The editor gets the typed text, not the date taken for it.
        return displayText(row, count, column);
    case Qt::CheckStateRole:
        if (column == PeriodColumn::UntilNow)
            return row.untilNow ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ForegroundRole:
        // Both an until-now end and a taken date are shown in kTodayColor, as dates not typed as
        // shown.
        if ((column == PeriodColumn::End && row.untilNow) || taken)
            return QBrush(kTodayColor);
        return {};
    case Qt::TextAlignmentRole:
        if (column == PeriodColumn::Coefficient || column == PeriodColumn::Length)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::DecorationRole:
        return column == PeriodColumn::Length ? rowMark(count, role) : QVariant();
    case Qt::ToolTipRole:
        if (taken)
            return QStringLiteral("Введено «%1»: %2")
                .arg(column == PeriodColumn::Start ? row.start : row.end,
                     QString::fromUtf8(srokoved::messages::assumptionReason(assumed)));
        if (column == PeriodColumn::Length && !count.split.isEmpty()) {
            const QString mark = rowMark(count, role).toString();
            // The mark's reason comes first and the months-and-days split follows on the next
            // line.
            return mark.isEmpty() ? count.split : mark + u'\n' + count.split;
        }
        return rowMark(count, role);
    case Qt::BackgroundRole:
    case Qt::AccessibleDescriptionRole:
        return rowMark(count, role);
    default:
        return {};
    }
}

QVariant PeriodListModel::displayText(const PeriodRow& row, const RowCount& count,
                                      PeriodColumn column) const
{
    switch (column) {
    case PeriodColumn::Start:
        return row.start;
    case PeriodColumn::End:
        // An until-now row shows the context's date in the field's form, while row.end keeps what
        // was typed under it.
        return row.untilNow ? fieldText(context_.untilNow(), context_) : row.end;
    case PeriodColumn::UntilNow:
        return {};
    case PeriodColumn::Coefficient:
        return row.coefficient;
    case PeriodColumn::Note:
        return row.note;
    case PeriodColumn::Length:
        return lengthText(count);
    }
    return {};
}

// A fault outweighs an overlap: a row that is not counted overlaps nothing.
QVariant PeriodListModel::rowMark(const RowCount& count, int role) const
{
    const bool faulty = count.fault != RowFault::None;
    // Blank rows are never marked, and a counted row is marked only when it overlaps another.
    if (count.fault == RowFault::Blank || (!faulty && count.overlapCount == 0))
        return {};
    switch (role) {
    case Qt::DecorationRole:
        return faulty ? faultIcon_ : overlapIcon_;
    case Qt::BackgroundRole:
        return QBrush(faulty ? kFaultColor : kOverlapColor);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:  // why the row is marked, for a screen reader
        return faulty ? count.reason + QStringLiteral(" — строка не учтена")
                      : overlapText(count);
    default:
        return {};
    }
}

QVariant PeriodListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 in the vertical header.
    if (orientation == Qt::Vertical)
        return section + 1;
    return periodColumnTitle(static_cast<PeriodColumn>(section));
}

Qt::ItemFlags PeriodListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (columnOf(index)) {
    case PeriodColumn::UntilNow:
        return base | Qt::ItemIsUserCheckable;
    case PeriodColumn::Length:
        return base;
    case PeriodColumn::End:
        // The end cannot be edited while «по н.в.» is checked.
        return rows_[index.row()].untilNow ? base : base | Qt::ItemIsEditable;
    case PeriodColumn::Start:
    case PeriodColumn::Coefficient:
    case PeriodColumn::Note:
        return base | Qt::ItemIsEditable;
    }
    return base;
}

bool PeriodListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    const PeriodRow& before = rows_[index.row()];
    PeriodRow after = before;
    if (role == Qt::CheckStateRole && columnOf(index) == PeriodColumn::UntilNow) {
        after.untilNow = value.toInt() == Qt::Checked;
    } else if (role == Qt::EditRole) {
        QString* text = typedText(after, columnOf(index));
        if (text == nullptr)
            return false;
        const PeriodColumn column = columnOf(index);
        const bool date = column == PeriodColumn::Start || column == PeriodColumn::End;
        *text = date ? typedDate(value.toString(), context_) : value.toString();
    } else {
        return false;
    }
    // An unchanged value returns true without a command; since this check comes before
    // encodingFault is cleared, such an edit keeps the row's fault.
    if (after == before)
        return true;
    // Edited, the row's text is the user's: a byte the file held is no
    // longer held against it.
    after.encodingFault.clear();
    // push runs redo, which stores the row and recounts.
    undoStack_.push(new EditRowCommand(this, index.row(), before, after));
    return true;
}
