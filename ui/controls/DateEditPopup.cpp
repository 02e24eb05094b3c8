#include "DateEditPopup.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextCharFormat>
#include <QVBoxLayout>

DateEditPopup::DateEditPopup(QWidget* field)
    : QFrame(field, Qt::Popup), field_(field), calendar_(new QCalendarWidget(this)),
      todayButton_(new QPushButton(QStringLiteral("Сегодня"), this))
{
    setFrameShape(QFrame::StyledPanel);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    todayButton_->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(calendar_);
    layout->addWidget(todayButton_, 0, Qt::AlignHCenter);

    // A single click on a day picks it, as does Enter on the selected day.
    connect(calendar_, &QCalendarWidget::clicked, this, &DateEditPopup::datePicked);
    connect(calendar_, &QCalendarWidget::activated, this, &DateEditPopup::datePicked);
    connect(todayButton_, &QPushButton::clicked, this,
            [this] { emit datePicked(QDate::currentDate()); });

    // The calendar's day table has the focus; its keys come through here.
    // The month and year editors of the navigation bar keep their own keys.
    if (auto* dayTable = calendar_->findChild<QAbstractItemView*>())
        dayTable->installEventFilter(this);
}

void DateEditPopup::popUp(const QDate& date, Qt::DayOfWeek firstDayOfWeek)
{
    calendar_->setFirstDayOfWeek(firstDayOfWeek);
    markWeekdays();
    calendar_->setSelectedDate(date);
    calendar_->setCurrentPage(date.year(), date.month());
    // Polish first: the style sheet may change the size the popup needs.
    ensurePolished();
    adjustSize();
    place();
    show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DateEditPopup::markWeekdays()
{
    // Sunday alone is the weekend day, in red; the calendar's own default
    // colours Saturday as well.
    const QColor text = calendar_->palette().color(QPalette::Text);
    for (int day = Qt::Monday; day <= Qt::Saturday; ++day) {
        QTextCharFormat format;
        format.setForeground(text);
        calendar_->setWeekdayTextFormat(Qt::DayOfWeek(day), format);
    }
    QTextCharFormat sunday;
    sunday.setForeground(Qt::red);
    calendar_->setWeekdayTextFormat(Qt::Sunday, sunday);

    QTextCharFormat today;
    today.setFontWeight(QFont::Bold);
    calendar_->setDateTextFormat(QDate(), QTextCharFormat());
    calendar_->setDateTextFormat(QDate::currentDate(), today);
}

void DateEditPopup::place()
{
    const QPoint fieldBottomRight = field_->mapToGlobal(QPoint(field_->width(), field_->height()));
    QPoint topLeft(fieldBottomRight.x() - width(), fieldBottomRight.y());
    const QScreen* screen = field_->screen();
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        if (topLeft.y() + height() > available.bottom())
            topLeft.setY(fieldBottomRight.y() - field_->height() - height());
        topLeft.setX(qBound(available.left(), topLeft.x(), available.right() - width()));
        topLeft.setY(qMax(available.top(), topLeft.y()));
    }
    // The client area lines up with the field, whatever frame a platform
    // gives a popup; move() would place the frame there instead.
    setGeometry(QRect(topLeft, size()));
}

bool DateEditPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && handleCalendarKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QFrame::eventFilter(watched, event);
}

void DateEditPopup::keyPressEvent(QKeyEvent* event)
{
    // Escape from anywhere in the popup that did not use it closes it.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool DateEditPopup::handleCalendarKey(QKeyEvent* event)
{
    const QDate selected = calendar_->selectedDate();
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_PageUp:
        moveSelection(selected.addMonths(-1));
        return true;
    case Qt::Key_PageDown:
        moveSelection(selected.addMonths(1));
        return true;
    case Qt::Key_Plus:
        moveSelection(selected.addDays(1));
        return true;
    case Qt::Key_Minus:
        moveSelection(selected.addDays(-1));
        return true;
    case Qt::Key_T:
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        moveSelection(QDate::currentDate());
        return true;
    default:
        return false;
    }
}

void DateEditPopup::moveSelection(const QDate& date)
{
    if (!date.isValid())
        return;
    calendar_->setSelectedDate(date);
    calendar_->setCurrentPage(calendar_->selectedDate().year(), calendar_->selectedDate().month());
}
