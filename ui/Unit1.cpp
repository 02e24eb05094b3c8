#include "Unit1.h"

#include "ApplicationTitle.h"
#include "DateInputMessage.h"
#include "DesignedFontSizes.h"
#include "FormScaling.h"
#include "PeriodListLauncher.h"
#include "ProgramSkin.h"
#include "RegionalSettings.h"
#include "TsSkinManager.h"
#include "TsSkinProvider.h"
#include "WindowMessageBox.h"

#include "coefficient_reader.h"
#include "errors.h"
#include "period_between.h"
#include "shared_messages.h"

#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QScreen>

#include <string>
#include <utility>

namespace {

const QPoint kDesignedPosition(192, 107);
const QString kWebAddress = QStringLiteral("srokoved.example.org");

std::string utf8(const QString& text)
{
    return text.toStdString();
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
      sSkinManager1(new TsSkinManager(this)), regionalSettings_(regionalSettingsFromLocale(locale()))
{
    setupUi(this);
    // The title carries the version, which only the build knows.
    setWindowTitle(applicationTitle() + QStringLiteral("  ") + kWebAddress);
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

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        regionalSettings_ = regionalSettingsFromLocale(locale());
    QWidget::changeEvent(event);
}

QString TForm1::coefficientResetText() const
{
    return QStringLiteral("1") + QString::fromStdString(regionalSettings_.decimalSeparator) + QStringLiteral("0");
}

void TForm1::sSpeedButton1Click()
{
    resetUnconvertibleCoefficient();
    if (!dateFieldsReadable())
        return;

    const srokoved::CivilDate end = *Date2->date();
    const srokoved::CivilDate start = *Date1->date();
    // Only a warning: the period of reversed dates is shown all the same.
    if (start > end)
        WindowMessageBox::showAndWait(QMessageBox::NoIcon,
                                      QString::fromUtf8(srokoved::messages::kReversedDates),
                                      *sSkinManager1, this);

    // koef may have been reset above, so it is read only now. A value beyond
    // the double range throws here, on purpose unhandled: the application's
    // error report words it.
    const double coefficient =
        srokoved::readCoefficient(utf8(koef->text()), regionalSettings_.decimalSeparator);
    const srokoved::Period period = srokoved::periodBetween(start, end, coefficient);
    Edit1->setText(QString::fromStdString(srokoved::formatPeriod(period)));
}

// Text that is no number is replaced silently. Only the conversion is
// tested: a value too large for a double passes here and fails when used.
void TForm1::resetUnconvertibleCoefficient()
{
    try {
        srokoved::convertCoefficient(utf8(koef->text()), regionalSettings_.decimalSeparator);
    } catch (const srokoved::CoreError&) {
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
