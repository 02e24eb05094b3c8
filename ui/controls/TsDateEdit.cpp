/*
 * Implements the masked date field. The core supplies the format, the mask, reading, writing and
 * day stepping, while this class adapts them to Qt. Regional settings are applied at construction
 * and again on each locale change, and they define format_, which every read and write uses. The
 * calendar popup is created on first open and reused afterwards. Key presses are first translated
 * into a core action and fall through to QLineEdit only when the core returns Default.
 */
#include "TsDateEdit.h"

#include "CalendarGlyph.h"
#include "DateEditPopup.h"
#include "QtDates.h"
#include "RegionalSettings.h"
#include "date_field.h"
#include "date_field_editing.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// Characters that mean something in Qt's input-mask syntax and so must be
// escaped when they are the date separator.
constexpr QStringView kMaskMetaCharacters = u"AaNnXx90DdHhBb#><!\\;[]{}";

// Qt's form of the field's mask: each digit place optional ('0'), so a field
// may hold blanks as the user leaves it; the separator literal; blanks shown
// as spaces.
QString qtInputMask(const srokoved::DateFieldFormat& format)
{
    // Digit places become Qt's optional '0' and meta characters are escaped. For example, a core
    // mask of "99.99.9999" becomes "00.00.0000; ", where "; " makes a space the blank character.
    const QString mask = QString::fromStdString(srokoved::dateFieldMask(format));
    QString qtMask;
    for (const QChar c : mask) {
        if (c == u'9') {
            qtMask += u'0';
            continue;
        }
        if (kMaskMetaCharacters.contains(c))
            qtMask += u'\\';
        qtMask += c;
    }
    return qtMask + QStringLiteral("; ");
}

int currentYear()
{
    return QDate::currentDate().year();
}

} // namespace

TsDateEdit::TsDateEdit(QWidget* parent) : QLineEdit(parent)
{
    // This runs while formatKnown_ is false, so it sets the mask and clears the field instead of
    // carrying a date over.
    applyRegionalSettings();

    // QLineEdit shows the action as a child QToolButton, which is why the loops below and
    // setCalendarButtonName find the button with findChildren.
    QAction* dropDown = addAction(calendarGlyph(), QLineEdit::TrailingPosition);
    dropDown->setToolTip(QStringLiteral("Календарь (Alt+Вниз)"));
    connect(dropDown, &QAction::triggered, this, [this] {
        if (isCalendarOpen())
            closeCalendar();
        else
            openCalendar();
    });
    // A click on the button while the calendar is open closes the calendar;
    // replaying that click to the button would open it again at once.
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setAttribute(Qt::WA_NoMouseReplay);

    // inputRejected fires when a typed key does not fit the mask.
    connect(this, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
}

TsDateEdit::~TsDateEdit() = default;

void TsDateEdit::setCalendarButtonName(const QString& name)
{
    // Names every tool button child, which includes the calendar action's button.
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setAccessibleName(name);
}

std::optional<srokoved::CivilDate> TsDateEdit::date() const
{
    // The displayed text is parsed against format_, the same layout the mask was built from, and
    // today's year is passed along to the reader.
    const QByteArray text = displayText().toUtf8();
    return srokoved::readDateField(std::string_view(text.constData(), text.size()), format_,
                                   currentYear());
}

srokoved::TDateTime TsDateEdit::dateValue() const
{
    const std::optional<srokoved::CivilDate> value = date();
    return value ? srokoved::encodeDate(*value) : srokoved::TDateTime{0.0};
}

void TsDateEdit::setDate(const srokoved::CivilDate& date)
{
    // The text is written in the current format_, so it always fits the current mask.
    setText(QString::fromStdString(srokoved::writeDateField(date, format_)));
    // Typing over the date from its first place is the quickest way to
    // replace it in a masked field.
    setCursorPosition(0);
}

void TsDateEdit::openCalendar()
{
    // The popup is parented to this field, so it is deleted with the field; closing only hides it,
    // and later opens reuse it.
    if (popup_ == nullptr) {
        popup_ = new DateEditPopup(this);
        connect(popup_, &DateEditPopup::datePicked, this, [this](const QDate& picked) {
            // A picked day outside 1..9999 is dropped, but the calendar still closes.
            if (const std::optional<srokoved::CivilDate> civil = toCivilDate(picked))
                setDate(*civil);
            closeCalendar();
        });
    }
    const std::optional<srokoved::CivilDate> current = date();
    // An unreadable field opens the calendar on today.
    popup_->popUp(current ? toQDate(*current) : QDate::currentDate(), firstDayOfWeek_);
}

void TsDateEdit::closeCalendar()
{
    // Does nothing if the calendar was never opened.
    if (popup_ != nullptr)
        popup_->close();
}

bool TsDateEdit::isCalendarOpen() const
{
    return popup_ != nullptr && popup_->isVisible();
}

QCalendarWidget* TsDateEdit::calendar() const
{
    return popup_ != nullptr ? popup_->calendar() : nullptr;
}

void TsDateEdit::keyPressEvent(QKeyEvent* event)
{
    // Only Down and the keypad's plus and minus set a key; for any other key press.key keeps its
    // default. The modifiers and typed text still go to the core, which chooses the action.
    srokoved::desk::DateFieldKeyPress press;
    const bool fromKeypad = event->modifiers().testFlag(Qt::KeypadModifier);
    if (event->key() == Qt::Key_Down)
        press.key = srokoved::desk::DateFieldKey::Down;
    else if (fromKeypad && event->key() == Qt::Key_Plus)
        press.key = srokoved::desk::DateFieldKey::KeypadAdd;
    else if (fromKeypad && event->key() == Qt::Key_Minus)
        press.key = srokoved::desk::DateFieldKey::KeypadSubtract;
    press.shift = event->modifiers().testFlag(Qt::ShiftModifier);
    press.control = event->modifiers().testFlag(Qt::ControlModifier);
    press.alt = event->modifiers().testFlag(Qt::AltModifier);
    press.meta = event->modifiers().testFlag(Qt::MetaModifier);
    press.typed = event->text().toStdString();

    // Ignore swallows the key; Default passes it to QLineEdit, which types into the mask.
    switch (srokoved::desk::dateFieldKeyAction(press)) {
    case srokoved::desk::DateFieldAction::OpenCalendar:
        openCalendar();
        return;
    case srokoved::desk::DateFieldAction::NextDay:
        stepDays(1);
        return;
    case srokoved::desk::DateFieldAction::PreviousDay:
        stepDays(-1);
        return;
    case srokoved::desk::DateFieldAction::Today:
        setToday();
        return;
    case srokoved::desk::DateFieldAction::Ignore:
        return;
    case srokoved::desk::DateFieldAction::Default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void TsDateEdit::changeEvent(QEvent* event)
{
    // Applied before the base class handles the event, so the field is already reformatted.
    if (event->type() == QEvent::LocaleChange)
        applyRegionalSettings();
    QLineEdit::changeEvent(event);
}

void TsDateEdit::applyRegionalSettings()
{
    const srokoved::RegionalSettings settings = regionalSettingsFromLocale(locale());
    firstDayOfWeek_ = qtDayOfWeek(settings.firstDayOfWeek);
    // When the layout is unchanged only the first day of the week is updated, and the text is left
    // as it is.
    if (formatKnown_ && settings.dateFormat == format_)
        return;
    // A date already in the field is carried over into the new layout.
    const std::optional<srokoved::CivilDate> kept = formatKnown_ ? date() : std::nullopt;
    format_ = settings.dateFormat;
    formatKnown_ = true;
    // The new mask reshapes the existing text, so the kept date is written again in the new
    // layout, or the field is cleared.
    setInputMask(qtInputMask(format_));
    if (kept)
        setDate(*kept);
    else
        clear();
}

void TsDateEdit::stepDays(int days)
{
    // If today is outside the representable years, or the core cannot step the text, the field
    // beeps and stays unchanged.
    const std::optional<srokoved::CivilDate> today = toCivilDate(QDate::currentDate());
    const std::optional<std::string> next =
        today ? srokoved::desk::steppedFieldText(displayText().toStdString(), format_, days, *today)
              : std::nullopt;
    if (!next) {
        QApplication::beep();
        return;
    }
    setText(QString::fromStdString(*next));
    // As in setDate, the cursor goes back to the first place.
    setCursorPosition(0);
}

void TsDateEdit::setToday()
{
    // If today cannot be represented, nothing happens and there is no beep.
    if (const std::optional<srokoved::CivilDate> today = toCivilDate(QDate::currentDate()))
        setDate(*today);
}
