#pragma once
// How far a long calculation sheet has got, page by page, with a button to
// stop it. A sheet done in a moment never shows it.

#include "CalculationSheet.h"

#include <QProgressDialog>

class SheetProgressDialog : public QProgressDialog {
    Q_OBJECT
public:
    SheetProgressDialog(const QString& title, QWidget* parent);

    // For printCalculationSheet: false once the user has cancelled.
    SheetProgress progress();

private:
    bool pageDone(const SheetProgressStep& step);
};
