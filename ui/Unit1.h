#pragma once
// The main window: start and end date, the coefficient, "=" and the result.

#include "ui_Unit1.h"

#include "calculate_command.h"
#include "regional_settings.h"

#include <QWidget>

class TsSkinManager;
class TsSkinProvider;

class TForm1 : public QWidget, private Ui::TForm1, private srokoved::desk::CalculatorWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

private slots:
    // The "=" command. Errors it does not handle itself escape to the
    // application's error report.
    void sSpeedButton1Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void showPanelMenu(const QPoint& position);
    void showDateFieldMenu(TsDateEdit* field, const QPoint& position);
    void openPeriodList();
    void fitLabelsToText();

    QString coefficientResetText() const;

    // The fields and boxes as the "=" command sees them.
    QLineEdit* field(srokoved::desk::Field field) const;
    std::string fieldText(srokoved::desk::Field field) const override;
    void setFieldText(srokoved::desk::Field field, std::string_view text) override;
    void showMessage(srokoved::desk::BoxIcon icon, std::string_view text) override;
    void focusField(srokoved::desk::Field field) override;

    TsSkinManager* sSkinManager1;
    TsSkinProvider* sSkinProvider1;
    // Read from the locale once and again when it changes, not on every press.
    srokoved::RegionalSettings regionalSettings_;
};
