#include "SheetProgressDialog.h"

namespace {

constexpr int kMomentMs = 500;

} // namespace

SheetProgressDialog::SheetProgressDialog(const QString& title, QWidget* parent)
    : QProgressDialog(parent)
{
    setWindowTitle(title);
    setCancelButtonText(QStringLiteral("Отмена"));
    setLabelText(QStringLiteral("Подготовка страниц…"));
    // Over the window only: the list cannot change under the sheet, and
    // nothing else is held up.
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(kMomentMs);
    setAutoClose(false);
    setAutoReset(false);
}

SheetProgress SheetProgressDialog::progress()
{
    setValue(0);
    return [this](const SheetProgressStep& step) { return pageDone(step); };
}

bool SheetProgressDialog::pageDone(const SheetProgressStep& step)
{
    setMaximum(std::max(step.rowsInAll, 1));
    setLabelText(QStringLiteral("Страница %1: строк %2 из %3").arg(step.pages).arg(step.rowsPlaced).arg(step.rowsInAll));
    // Shown once the sheet looks to take longer than a moment; from then on
    // this also lets the Cancel button be pressed.
    setValue(step.rowsPlaced);
    return !wasCanceled();
}
