/*
 * Polls every 5 ms, from construction on, for a visible modal QMessageBox and copies what it shows
 * into a ShownMessageBox record. It then sends the closing key and appends the record to boxes_. A
 * watcher therefore catches only boxes that appear after it is created and while events are
 * processed. summaries() turns the records, in the order the boxes appeared, into the "Icon: text"
 * strings that tests compare.
 */
#include "MessageBoxWatcher.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

QString ShownMessageBox::summary() const
{
    // Any icon outside the five named cases keeps the name "Other".
    const char* name = "Other";
    switch (icon) {
    case QMessageBox::NoIcon: name = "NoIcon"; break;
    case QMessageBox::Information: name = "Information"; break;
    case QMessageBox::Warning: name = "Warning"; break;
    case QMessageBox::Critical: name = "Critical"; break;
    case QMessageBox::Question: name = "Question"; break;
    }
    return QStringLiteral("%1: %2").arg(QLatin1String(name), text);
}

MessageBoxWatcher::MessageBoxWatcher(Qt::Key closingKey) : closingKey_(closingKey)
{
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::poll);
    timer_.start(5);
}

QStringList MessageBoxWatcher::summaries() const
{
    QStringList result;
    for (const ShownMessageBox& box : boxes_)
        result << box.summary();
    return result;
}

void MessageBoxWatcher::poll()
{
    // A QPointer becomes null if the key led to the box being deleted, so the check after the
    // click reads it safely.
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;

    ShownMessageBox shown;
    shown.caption = box->windowTitle();
    shown.text = box->text();
    shown.icon = box->icon();
    shown.buttons = box->standardButtons();
    shown.skinned = !box->styleSheet().isEmpty();
    shown.hasParent = box->parentWidget() != nullptr;
    shown.centre = box->frameGeometry().center();
    shown.screenCentre = box->screen()->availableGeometry().center();

    QTest::keyClick(box, closingKey_);
    // Counts as closed when the box was deleted or hidden by that single click.
    shown.closedByKey = box == nullptr || !box->isVisible();
    // A box the key did not close would stop the test for good; the record
    // says it stayed open.
    if (!shown.closedByKey)
        box->done(QMessageBox::Cancel);
    boxes_ << shown;
}
