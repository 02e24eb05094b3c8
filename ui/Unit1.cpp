#include "Unit1.h"

#include "DateInputMessage.h"
#include "DesignedFontSizes.h"
#include "FormScaling.h"
#include "PeriodListLauncher.h"
#include "ProgramSkin.h"
#include "RegionalSettings.h"
#include "TsSkinManager.h"
#include "TsSkinProvider.h"
#include "WindowMessageBox.h"

#include "calendar_period.h"
#include "coefficient_reader.h"
#include "errors.h"

#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QScreen>

#include <string>
#include <utility>

namespace {

const QPoint kDesignedPosition(192, 107);

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QString decimalSeparator()
{
    return RegionalSettings::fromLocale(QLocale()).decimalSeparator;
}

srokoved::CivilDate today()
{
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

} // namespace

// No maximize button, the border left sizeable; a Designer file cannot hold
// window flags, hence here.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      sSkinManager1(new TsSkinManager(this))
{
    setupUi(this);
    applyDesignedFontSizes(this);
    // Before the skin: once a style sheet is in effect, Qt no longer passes
    // the window font on to the controls that use it.
    scaleFormToResolution(this, screen()->logicalDotsPerInch(), {sWebLabel1});

    // The skin components are not widgets, so the description cannot hold
    // them.
    sSkinManager1->setSkinDirectory(TsSkinManager::defaultSkinDirectory());
    sSkinManager1->setSkinName(kProgramSkinName);
    sSkinProvider1 = new TsSkinProvider(this, sSkinManager1);
    sLabelFX1->setSkinManager(sSkinManager1);
    sWebLabel1->setSkinManager(sSkinManager1);

    fitLabelsToText();
    // The description sizes the client area, which the controls fill; the
    // frame around it is the window manager's. The position is that of the
    // frame's corner.
    move(kDesignedPosition);

    // Queued, so the command runs as an event of its own: an error escaping
    // it then reaches the application's event dispatch, where the error
    // report catches it, instead of unwinding through the button's signal.
    connect(sSpeedButton1, &TsSpeedButton::clicked, this, &TForm1::sSpeedButton1Click,
            Qt::QueuedConnection);

    // The panel's menu is the way to the second window; the rest of the
    // window keeps its menus as they are.
    sPanel1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sPanel1, &QWidget::customContextMenuRequested, this, &TForm1::showPanelMenu);

    FormCreate();
    Date1->setFocus();
}

void TForm1::FormCreate()
{
    Date1->setDate(today());
    Date2->setDate(today());
    // The designed "1,0" presumes a decimal comma; written with the user's
    // separator it converts in every locale.
    koef->setText(coefficientResetText());
}

// The captions were measured for the designed face; a substitute may be a
// pixel or two wider, so each caption grows to its text, as a self-sizing
// label does, rather than cut off its last letter.
void TForm1::fitLabelsToText()
{
    const QList<QLabel*> captions{sLabelFX1, sLabel1, sLabel2, sLabel3, sWebLabel1};
    for (QLabel* label : captions) {
        label->ensurePolished();
        label->resize(label->size().expandedTo(label->sizeHint()));
    }
}

void TForm1::showPanelMenu(const QPoint& position)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("Стаж по периодам…"), this, [] { startPeriodListWindow(); });
    menu.exec(sPanel1->mapToGlobal(position));
}

QString TForm1::coefficientResetText() const
{
    return QStringLiteral("1") + decimalSeparator() + QStringLiteral("0");
}

void TForm1::sSpeedButton1Click()
{
    resetUnconvertibleCoefficient();
    if (!dateFieldsReadable())
        return;

    const srokoved::TDateTime end = Date2->dateValue();
    const srokoved::TDateTime start = Date1->dateValue();
    // Only a warning: the period of reversed dates is shown all the same.
    if (start > end)
        WindowMessageBox::showAndWait(QMessageBox::NoIcon,
                                      QStringLiteral("Конечная дата не может быть раньше чем начальная!!"),
                                      *sSkinManager1, this);

    // koef may have been reset above, so it is read only now. A value beyond
    // the double range throws here, on purpose unhandled.
    const double coefficient =
        srokoved::readCoefficient(utf8(koef->text()), utf8(decimalSeparator()));
    Edit1->setText(QString::fromStdString(srokoved::CalendarPeriod(start, end, coefficient)));
}

// Text that is no number is replaced silently. Only the conversion is
// tested: a value too large for a double passes here and fails when used.
void TForm1::resetUnconvertibleCoefficient()
{
    try {
        srokoved::convertCoefficient(utf8(koef->text()), utf8(decimalSeparator()));
    } catch (const srokoved::ConversionError&) {
        koef->setText(coefficientResetText());
    }
}

// An unreadable field would count as 30.12.1899 and give a plainly wrong
// period; the user is told which field and how to type it, and the text
// stays as typed for mending.
bool TForm1::dateFieldsReadable()
{
    for (const auto& [field, caption] : {std::pair{Date1, sLabel1}, std::pair{Date2, sLabel2}}) {
        if (field->date())
            continue;
        WindowMessageBox::showAndWait(
            QMessageBox::Warning,
            unreadableDateMessage(caption->text(), field->displayText(), field->fieldFormat()),
            *sSkinManager1, this);
        field->setFocus();
        return false;
    }
    return true;
}
