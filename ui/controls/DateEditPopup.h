#pragma once
// The drop-down month calendar of a date field: a popup holding a calendar
// and a "Сегодня" button. It reports the picked day and closes; the field
// writes the day in its own format.

#include <QDate>
#include <QFrame>

class QCalendarWidget;
class QPushButton;

class DateEditPopup : public QFrame {
    Q_OBJECT
public:
    explicit DateEditPopup(QWidget* field);

    QCalendarWidget* calendar() const { return calendar_; }

    // Shows the month of `date` with it selected, right-aligned under the
    // field (or over it when there is no room below).
    void popUp(const QDate& date, Qt::DayOfWeek firstDayOfWeek);

signals:
    void datePicked(const QDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool handleCalendarKey(QKeyEvent* event);
    void moveSelection(const QDate& date);
    void markWeekdays();
    void place();

    QWidget* field_;
    QCalendarWidget* calendar_;
    QPushButton* todayButton_;
};
