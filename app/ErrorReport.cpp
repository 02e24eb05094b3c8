/*
 * Sends the message through the core's std::string report text, then shows the result in a modal
 * critical message box.
 */
#include "ErrorReport.h"

#include "ApplicationTitle.h"
#include "error_report_text.h"

#include <QMessageBox>

QString errorReportText(const QString& message)
{
    return QString::fromStdString(srokoved::desk::errorReportText(message.toStdString()));
}

void showErrorReport(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), errorReportText(message),
                    QMessageBox::Ok);
    // Qt would otherwise guess rich text from tag-like characters, so the message is shown
    // literally.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
