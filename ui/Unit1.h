#pragma once
// The main window: start and end date, the coefficient, "=" and the result.

#include "ui_Unit1.h"

#include "regional_settings.h"

#include <QWidget>

class TsSkinManager;
class TsSkinProvider;

class TForm1 : public QWidget, private Ui::TForm1 {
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
    void fitLabelsToText();

    void resetUnconvertibleCoefficient();
    bool dateFieldsReadable();
    QString coefficientResetText() const;

    TsSkinManager* sSkinManager1;
    TsSkinProvider* sSkinProvider1;
    // Read from the locale once and again when it changes, not on every press.
    srokoved::RegionalSettings regionalSettings_;
};
