#include "Unit1.h"

#include "ApplicationTitle.h"
#include "DesignedFontSizes.h"
#include "FormScaling.h"
#include "PeriodListLauncher.h"
#include "ProgramSkin.h"
#include "RegionalSettings.h"
#include "TsSkinManager.h"
#include "TsSkinProvider.h"
#include "WindowMessageBox.h"

#include "window_texts.h"

#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QScreen>

#include <memory>
#include <string>

namespace {

const QPoint kDesignedPosition(192, 107);

srokoved::CivilDate today()
{
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString kPeriodListItem = QStringLiteral("Стаж по периодам…");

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
    setWindowTitle(QString::fromStdString(srokoved::desk::windowCaption()));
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
    // The date fields' own menu (the Menu key, Shift+F10) offers it too, so
    // the keyboard reaches it.
    for (TsDateEdit* field : {Date1, Date2}) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint& position) { showDateFieldMenu(field, position); });
    }
    Date1->setCalendarButtonName(QStringLiteral("Календарь начальной даты"));
    Date2->setCalendarButtonName(QStringLiteral("Календарь конечной даты"));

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
    menu.addAction(kPeriodListItem, this, &TForm1::openPeriodList);
    menu.exec(sPanel1->mapToGlobal(position));
}

void TForm1::openPeriodList()
{
    const QString failure = startPeriodListWindow();
    if (!failure.isEmpty())
        WindowMessageBox::showAndWait(QMessageBox::Warning, failure, *sSkinManager1, this);
}

void TForm1::showDateFieldMenu(TsDateEdit* field, const QPoint& position)
{
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    menu->addSeparator();
    menu->addAction(kPeriodListItem, this, &TForm1::openPeriodList);
    menu->exec(field->mapToGlobal(position));
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        regionalSettings_ = regionalSettingsFromLocale(locale());
    QWidget::changeEvent(event);
}

QString TForm1::coefficientResetText() const
{
    return QString::fromStdString(srokoved::desk::coefficientResetText(regionalSettings_));
}

// Errors the command throws escape on purpose: the application's error
// report words them.
void TForm1::sSpeedButton1Click()
{
    srokoved::desk::calculate(*this, regionalSettings_, QDate::currentDate().year());
}

QLineEdit* TForm1::field(srokoved::desk::Field field) const
{
    switch (field) {
    case srokoved::desk::Field::Start:
        return Date1;
    case srokoved::desk::Field::End:
        return Date2;
    case srokoved::desk::Field::Coefficient:
        return koef;
    case srokoved::desk::Field::Result:
        break;
    }
    return Edit1;
}

// The date fields are read as shown, blanks of the mask included.
std::string TForm1::fieldText(srokoved::desk::Field which) const
{
    return field(which)->displayText().toStdString();
}

void TForm1::setFieldText(srokoved::desk::Field which, std::string_view text)
{
    field(which)->setText(fromUtf8(text));
}

void TForm1::showMessage(srokoved::desk::BoxIcon icon, std::string_view text)
{
    WindowMessageBox::showAndWait(
        icon == srokoved::desk::BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
        fromUtf8(text), *sSkinManager1, this);
}

void TForm1::focusField(srokoved::desk::Field which)
{
    field(which)->setFocus();
}
