#pragma once
// The main window: start and end date, the coefficient, "=" and the result.

#include "ui_Unit1.h"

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

private:
    void FormCreate();
    void showPanelMenu(const QPoint& position);
    void fitLabelsToText();

    void resetUnconvertibleCoefficient();
    bool dateFieldsReadable();
    QString coefficientResetText() const;

    TsSkinManager* sSkinManager1;
    TsSkinProvider* sSkinProvider1;
};
