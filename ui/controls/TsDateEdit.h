#pragma once
// A date field: ten places in the user's date order and separator, typed
// through an input mask, read by position, with a drop-down month calendar.

#include "date_field_format.h"
#include "tdatetime.h"

#include <QLineEdit>

#include <optional>

class QCalendarWidget;
class DateEditPopup;

class TsDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TsDateEdit(QWidget* parent = nullptr);
    ~TsDateEdit() override;

    // The date in the field, or nothing when it is unreadable.
    std::optional<srokoved::CivilDate> date() const;
    // The date value; 0 (day zero, 30.12.1899) when the field is unreadable.
    srokoved::TDateTime dateValue() const;
    void setDate(const srokoved::CivilDate& date);

    srokoved::DateFieldFormat fieldFormat() const { return format_; }

    // The calendar button shows a glyph only; this names it for a screen
    // reader.
    void setCalendarButtonName(const QString& name);

    void openCalendar();
    void closeCalendar();
    bool isCalendarOpen() const;
    // Null until the calendar is first opened.
    QCalendarWidget* calendar() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyRegionalSettings();
    void stepDays(int days);
    void setToday();

    srokoved::DateFieldFormat format_;
    Qt::DayOfWeek firstDayOfWeek_ = Qt::Monday;
    bool formatKnown_ = false;
    DateEditPopup* popup_ = nullptr;
};
