#pragma once
// Watches for modal message boxes while a test drives the program, records
// what each one showed and closes it with a key, as the user would, so no
// test waits on a box nobody sees.

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

struct ShownMessageBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool skinned = false;      // has a style sheet of its own
    bool hasParent = false;
    QPoint centre;             // of the frame
    QPoint screenCentre;       // of the screen's available area
    bool closedByKey = false;  // the key alone closed it

    // "Warning: text", the way the tests' tables name a box.
    QString summary() const;
};

class MessageBoxWatcher : public QObject {
    Q_OBJECT
public:
    explicit MessageBoxWatcher(Qt::Key closingKey = Qt::Key_Return);

    const QList<ShownMessageBox>& boxes() const { return boxes_; }
    QStringList summaries() const;

private:
    void poll();

    Qt::Key closingKey_;
    QTimer timer_;
    QList<ShownMessageBox> boxes_;
};
