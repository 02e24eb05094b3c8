#pragma once
// The period list as a table: the rows as typed, each row's length, fault
// and shared days, and the total. Every change the user makes goes through
// the undo stack; the commands apply it with the *Directly methods and then
// recount once, so a change of many rows costs one count.

#include "ListCount.h"
#include "PeriodColumns.h"
#include "PeriodRow.h"
#include "RowReading.h"

#include "service_period.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QUndoStack>

#include <optional>

class PeriodListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PeriodListModel(const RowReadingContext& context, QObject* parent = nullptr);

    QUndoStack* undoStack() { return &undoStack_; }
    const PeriodRows& rows() const { return rows_; }
    const ListCount& count() const { return count_; }
    const RowReadingContext& context() const { return context_; }
    srokoved::CountingRules rules() const { return rules_; }
    void setRules(const srokoved::CountingRules& rules);
    // The date стаж is counted on; none: today, nothing cut.
    void setCountOn(std::optional<srokoved::CivilDate> date);

    // A blank row with the default coefficient, at the given place.
    void addRow(int at);
    void pasteRows(int at, const PeriodRows& rows);
    // Rows in any order; rows outside the list are passed over.
    void removeRowsAt(QList<int> rows);
    // A new list, as from a file: the change history starts afresh.
    void resetRows(const PeriodRows& rows);

    void insertRowsDirectly(int at, const PeriodRows& rows);
    void removeRowsDirectly(int at, int count);
    // Runs in ascending order, none touching the next, each at its place
    // in the list that has them all.
    void insertRunsDirectly(const QList<RowRun>& runs);
    void removeRunsDirectly(const QList<RowRun>& runs);
    void replaceRowDirectly(int at, const PeriodRow& row);
    void recount();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // The lengths, marks and total are new.
    void counted();

private:
    QVariant displayText(const PeriodRow& row, const RowCount& count, PeriodColumn column) const;
    QVariant rowMark(const RowCount& count, int role) const;

    RowReadingContext context_;
    srokoved::CountingRules rules_;
    PeriodRows rows_;
    ListCount count_;
    QUndoStack undoStack_;
    QIcon faultIcon_;
    QIcon overlapIcon_;
};
