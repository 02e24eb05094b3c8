// The general error report: the full stop it adds, and that an error escaping
// any event handler is shown and the program goes on.

#include "ApplicationTitle.h"
#include "ErrorReport.h"
#include "MessageBoxWatcher.h"
#include "WindowTestMain.h"
#include "errors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <stdexcept>

using RaiseError = std::function<void()>;
// Registers the callable type with Qt's meta-type system, which QTest::addColumn and QFETCH need
// in order to store and fetch a RaiseError for each data row.
Q_DECLARE_METATYPE(RaiseError)

namespace {

// Each registerEventType call returns a distinct free number, so these two custom types differ
// from each other and from Qt's own event types.
const QEvent::Type kThrowEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kPlainEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Throws whatever it is given when it receives kThrowEvent; counts the
// plain events it gets afterwards.
class Thrower : public QObject {
public:
    explicit Thrower(RaiseError raise) : raise_(std::move(raise)) {}
    // Counts only kPlainEvent deliveries; ending at 1 shows that the event posted after the
    // failing one was still delivered.
    int plainEvents = 0;

protected:
    // When raise_ throws, the exception leaves event() before any other handling, so a kThrowEvent
    // never reaches QObject::event; a raise_ that returns normally falls through to the checks
    // below.
    bool event(QEvent* event) override
    {
        if (event->type() == kThrowEvent)
            raise_();
        if (event->type() == kPlainEvent) {
            ++plainEvents;
            // Returning true marks the plain event as handled, so the base class never sees it.
            return true;
        }
        return QObject::event(event);
    }

private:
    RaiseError raise_;
};

// A field whose key handler fails on "x", the way a handler of the window
// would.
class FailingField : public QLineEdit {
protected:
    // The throw comes before the base handler, so the "x" is never inserted; that is why typing
    // "axb" leaves "ab".
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->text() == QStringLiteral("x"))
            throw std::runtime_error("Коэффициент слишком велик для расчёта периода");
        QLineEdit::keyPressEvent(event);
    }
};

} // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT
private slots:
    // The rows pin down when a full stop is appended: after a letter, a digit or a slash, but not
    // after a full stop, exclamation mark, comma, hyphen or blank, and never to an empty message.
    void fullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("conversion") << "'1,0' is not a valid floating point value"
                                    << "'1,0' is not a valid floating point value.";
        QTest::newRow("overflow") << "Floating point overflow" << "Floating point overflow.";
        QTest::newRow("cyrillic") << "Период слишком велик" << "Период слишком велик.";
        QTest::newRow("digit") << "Ошибка 7" << "Ошибка 7.";
        QTest::newRow("slash sorts after") << "a/" << "a/.";
        QTest::newRow("full stop") << "Готово." << "Готово.";
        QTest::newRow("exclamation") << "Стоп!" << "Стоп!";
        QTest::newRow("comma") << "a," << "a,";
        QTest::newRow("hyphen") << "a-" << "a-";
        QTest::newRow("blank") << "a " << "a ";
        QTest::newRow("empty") << "" << "";
    }

    void fullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(errorReportText(message), shown);
    }

    // Each row pairs a throwing callable with the one summary the watcher should record; a
    // CoreError is shown in the window's wording for its kind, and a thrown int, which is no
    // std::exception, gets the generic text.
    void escapingErrorIsReportedAndProgramGoesOn_data()
    {
        QTest::addColumn<RaiseError>("raise");
        QTest::addColumn<QString>("summary");
        QTest::newRow("library error") << RaiseError([] {
            throw std::overflow_error("Floating point overflow");
        }) << "Critical: Floating point overflow.";
        QTest::newRow("UTF-8 message") << RaiseError([] {
            throw std::runtime_error("Коэффициент слишком велик для расчёта периода");
        }) << "Critical: Коэффициент слишком велик для расчёта периода.";
        // The core's failures carry a kind, worded by the window.
        QTest::newRow("core: not a number") << RaiseError([] {
            throw srokoved::CoreError(srokoved::ErrorKind::NotANumber, "1,0");
        }) << "Critical: '1,0' is not a valid floating point value.";
        QTest::newRow("core: beyond a double") << RaiseError([] {
            throw srokoved::CoreError(srokoved::ErrorKind::BeyondDoubleRange);
        }) << "Critical: Floating point overflow.";
        QTest::newRow("core: coefficient too large") << RaiseError([] {
            throw srokoved::CoreError(srokoved::ErrorKind::CoefficientTooLarge);
        }) << "Critical: Коэффициент слишком велик для расчёта периода.";
        QTest::newRow("not a std::exception")
            << RaiseError([] { throw 42; }) << "Critical: Неизвестная ошибка.";
    }

    void escapingErrorIsReportedAndProgramGoesOn()
    {
        QFETCH(RaiseError, raise);
        QFETCH(QString, summary);
        Thrower thrower(raise);
        MessageBoxWatcher watcher;

        // Both events are queued before processEvents delivers them in posting order, so the plain
        // event is handled only after the throw has been reported.
        QCoreApplication::postEvent(&thrower, new QEvent(kThrowEvent));
        QCoreApplication::postEvent(&thrower, new QEvent(kPlainEvent));
        QCoreApplication::processEvents();

        // Exactly one box is expected per escaping error, with the full stop added to its text.
        QCOMPARE(watcher.summaries(), QStringList{summary});
        const ShownMessageBox& box = watcher.boxes().first();
        QCOMPARE(box.caption, applicationTitle());
        // The box offers the OK button and no other.
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.closedByKey);
        // The system's own box, not one of the window's skinned ones.
        QVERIFY(!box.skinned);
        // The box is created without a parent widget.
        QVERIFY(!box.hasParent);
        // The event queue goes on after the report.
        QCOMPARE(thrower.plainEvents, 1);
    }

    void widgetKeepsWorkingAfterFailedKey()
    {
        FailingField field;
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        MessageBoxWatcher watcher;

        // keyClicks sends one key press per character, so "a" and "b" are typed on either side of
        // the failing "x".
        QTest::keyClicks(&field, QStringLiteral("axb"));

        QCOMPARE(watcher.summaries(),
                 QStringList{"Critical: Коэффициент слишком велик для расчёта периода."});
        QCOMPARE(field.text(), QStringLiteral("ab"));
    }

    void programCarriesItsIcon()
    {
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // QIcon::pixmap may return a smaller pixmap than asked for but never a larger one, so a 32
        // by 32 result shows the icon can supply that full size.
        QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
    }
};

SROKOVED_WINDOW_TEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
