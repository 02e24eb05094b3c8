/*
 * Tests the two skinned label widgets, TsLabelFX and TsWebLabel, against a TsSkinManager that is
 * built fresh for each test row. SkinFixture sets up one of four skin sources and hands its
 * manager, or null, to the label under test. The sources are no manager, the built-in skin, an
 * external skin written into a temporary folder, or a name that matches nothing. The title tests
 * read the text colour and count pixels in grabbed images. The link tests send enter, leave and
 * mouse events, then check the palette, the painted colours, the cursor, the url opener and the
 * urlOpenRequested signal.
 */
#include "TsLabelFX.h"
#include "TsSkinManager.h"
#include "TsWebLabel.h"
#include "skin_folder.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Name of the skin the manager offers without any skin folder; the fixture and the shadow test
// select it by this exact string.
const QString kBuiltIn = QStringLiteral("Vista (internal)");

// How a test label gets its skin: none at all, the built-in skin, an
// external skin with the given INI text, or a manager whose name matches no
// skin.
enum class SkinSource { NoManager, BuiltIn, External, Inactive };

// Owns the temporary skin folder and the manager for one test row; each test declares the fixture
// before its label, so the label is destroyed before the manager it was given.
class SkinFixture {
public:
    // For NoManager it returns early and manager_ stays null. Otherwise the directory is set
    // before the name, so setSkinName looks in the temporary folder. External writes a folder
    // named Test with the given INI and a minimal QLabel sheet, and Inactive picks a name that
    // neither that folder nor the built-in skin has.
    SkinFixture(SkinSource source, const QByteArray& ini)
    {
        if (source == SkinSource::NoManager)
            return;
        manager_ = std::make_unique<TsSkinManager>();
        manager_->setSkinDirectory(directory_.path());
        QString name = kBuiltIn;
        if (source == SkinSource::External) {
            name = QStringLiteral("Test");
            writeSkinFolder(directory_.path(), name, ini, QByteArray("QLabel {}"));
        } else if (source == SkinSource::Inactive) {
            name = QStringLiteral("No such skin");
        }
        manager_->setSkinName(name);
    }
    // Null for NoManager; the fixture keeps ownership either way.
    const TsSkinManager* manager() const { return manager_.get(); }

private:
    // Declared before manager_, so it is destroyed after the manager that was given its path.
    QTemporaryDir directory_;
    std::unique_ptr<TsSkinManager> manager_;
};

// Visits every pixel row by row and counts those for which test returns true; an empty image gives
// 0.
int countPixels(const QImage& image, const std::function<bool(QColor)>& test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

} // namespace

// Registers SkinSource with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(SkinSource)

class TsLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void titleColourComesFromTheSkin_data();
    void titleColourComesFromTheSkin();
    void titleIsDrawnOverADarkShadow();
    void titleShadowFollowsTheText();
    void linkColourFollowsThePointer_data();
    void linkColourFollowsThePointer();
    void linkColourSurvivesAStyleSheet();
    void leftClickOpensTheUrl_data();
    void leftClickOpensTheUrl();
};

void TsLabelsTest::titleColourComesFromTheSkin_data()
{
    QTest::addColumn<SkinSource>("source");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QColor>("expected");

    // Without a manager, or with one that has no active skin, the title falls back to white.
    QTest::newRow("no skin manager") << SkinSource::NoManager << QByteArray() << QColor(Qt::white);
    QTest::newRow("no skin active") << SkinSource::Inactive << QByteArray() << QColor(Qt::white);
    QTest::newRow("built-in skin") << SkinSource::BuiltIn << QByteArray() << QColor(231, 255, 255);
    QTest::newRow("skin with its own title colour")
        << SkinSource::External << QByteArray("[GLOBALINFO]\nTCLEFT=200,10,20\n")
        << QColor(200, 10, 20);
    // An external skin that lacks TCLEFT gives white, not the built-in title colour.
    QTest::newRow("skin without a title colour")
        << SkinSource::External << QByteArray("[GLOBALINFO]\nTCTOP=1,2,3\n") << QColor(Qt::white);
}

void TsLabelsTest::titleColourComesFromTheSkin()
{
    QFETCH(SkinSource, source);
    QFETCH(QByteArray, ini);
    QFETCH(QColor, expected);
    SkinFixture skin(source, ini);
    TsLabelFX label;
    label.setSkinManager(skin.manager());
    QCOMPARE(label.textColor(), expected);
}

// Grabs a bold 24-pixel title on a mid-grey background. It checks that the image holds both
// title-coloured and dark pixels, then that dark pixels lie two pixels below-right of a title
// pixel more often than one pixel above-left.
void TsLabelsTest::titleIsDrawnOverADarkShadow()
{
    TsSkinManager manager;
    manager.setSkinName(kBuiltIn);
    TsLabelFX label;
    label.setSkinManager(&manager);
    QFont font = label.font();
    font.setPixelSize(24);
    font.setBold(true);
    label.setFont(font);
    label.setText(QStringLiteral("Сроковед"));
    label.resize(200, 40);
    QPalette palette = label.palette();
    // Grey 128 has value 128, so the thresholds 100 and 110 below only catch pixels darker than
    // the background.
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    label.setPalette(palette);
    label.setAutoFillBackground(true);

    const QImage image = label.grab().toImage();
    // Matched exactly: only pixels the strokes cover fully keep the skin's title colour, and
    // antialiased edges are not counted.
    const QColor title(231, 255, 255);
    const int textPixels = countPixels(image, [&](QColor c) { return c == title; });
    // The shadow is black blurred over the grey background: darker than it.
    const int shadowPixels = countPixels(image, [](QColor c) { return c.value() < 100; });
    QVERIFY2(textPixels > 50, qPrintable(QString::number(textPixels)));
    QVERIFY2(shadowPixels > 20, qPrintable(QString::number(shadowPixels)));

    // The shadow lies right of and below the strokes: the top-left of the
    // text is lit, the pixel just outside it below-right is dark.
    int darkBelowRight = 0;
    int darkAboveLeft = 0;
    // Starting at 1 and stopping two short of each edge keeps both x-1, y-1 and x+2, y+2 inside
    // the image.
    for (int y = 1; y + 2 < image.height(); ++y)
        for (int x = 1; x + 2 < image.width(); ++x) {
            if (image.pixelColor(x, y) != title)
                continue;
            const QColor belowRight = image.pixelColor(x + 2, y + 2);
            const QColor aboveLeft = image.pixelColor(x - 1, y - 1);
            // A neighbour counts as dark only if it is not text itself and its value is under 110.
            darkBelowRight += belowRight != title && belowRight.value() < 110 ? 1 : 0;
            darkAboveLeft += aboveLeft != title && aboveLeft.value() < 110 ? 1 : 0;
        }
    QVERIFY2(darkBelowRight > darkAboveLeft,
             qPrintable(QStringLiteral("%1 vs %2").arg(darkBelowRight).arg(darkAboveLeft)));
}

// The shadow is kept between paints; a new text must not show the old one's.
void TsLabelsTest::titleShadowFollowsTheText()
{
    // Sets the text and grabs at once, so the grab paints the new text.
    const auto grabTitle = [](TsLabelFX& label, const QString& text) {
        label.setText(text);
        return label.grab().toImage();
    };
    TsLabelFX reused;
    reused.resize(200, 40);
    grabTitle(reused, QStringLiteral("Сроковед"));
    TsLabelFX fresh;
    fresh.resize(200, 40);
    // The reused label has already painted another text. Its image must equal that of a label that
    // only ever painted this one, so any shadow kept from the first text shows up as a difference.
    QCOMPARE(grabTitle(reused, QStringLiteral("Период")), grabTitle(fresh, QStringLiteral("Период")));
}

void TsLabelsTest::linkColourFollowsThePointer_data()
{
    QTest::addColumn<SkinSource>("source");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QColor>("normal");
    QTest::addColumn<QColor>("hovered");

    // Read from the application palette, because without an active skin the hovered link takes the
    // window text colour.
    const QColor windowText = QGuiApplication::palette().color(QPalette::WindowText);
    QTest::newRow("built-in skin: blue, red under the pointer")
        << SkinSource::BuiltIn << QByteArray() << QColor(Qt::blue) << QColor(Qt::red);
    // TCBOTTOM gives the normal link colour and TCTOP the hovered one.
    QTest::newRow("skin with link colours")
        << SkinSource::External << QByteArray("[GLOBALINFO]\nTCTOP=1,2,3\nTCBOTTOM=4,5,6\n")
        << QColor(4, 5, 6) << QColor(1, 2, 3);
    QTest::newRow("no skin: blue, window text under the pointer")
        << SkinSource::NoManager << QByteArray() << QColor(Qt::blue) << windowText;
    QTest::newRow("no skin active")
        << SkinSource::Inactive << QByteArray() << QColor(Qt::blue) << windowText;
}

void TsLabelsTest::linkColourFollowsThePointer()
{
    QFETCH(SkinSource, source);
    QFETCH(QByteArray, ini);
    QFETCH(QColor, normal);
    QFETCH(QColor, hovered);
    SkinFixture skin(source, ini);
    TsWebLabel label;
    label.setSkinManager(skin.manager());
    label.setText(QStringLiteral("ссылка"));
    label.show();
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label.palette().color(QPalette::WindowText), normal);

    // The enter event is sent directly instead of moving the real pointer, so the result does not
    // depend on where the pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label.mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(&label, &enter);
    QVERIFY(label.isHovered());
    QCOMPARE(label.palette().color(QPalette::WindowText), hovered);

    // Leaving must restore the normal colour, not keep the hovered one.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &leave);
    QCOMPARE(label.palette().color(QPalette::WindowText), normal);
}

void TsLabelsTest::linkColourSurvivesAStyleSheet()
{
    // The window applies the skin's style sheet to the whole form after the
    // label exists; a sheet that colours every label must not turn the link
    // into plain text, nor keep it from turning red.
    QTemporaryDir directory;
    // This sheet colours every QLabel green; the checks below require that no pixel of the link is
    // drawn green.
    QVERIFY(writeSkinFolder(directory.path(), QStringLiteral("Green labels"),
                            QByteArray("[GLOBALINFO]\n"), QByteArray("QLabel { color: green; }")));
    TsSkinManager manager;
    manager.setSkinDirectory(directory.path());
    manager.setSkinName(QStringLiteral("Green labels"));
    QWidget form;
    auto* label = new TsWebLabel(&form);
    label->setText(QStringLiteral("ссылка"));
    // Big and bold, so that some pixels lie wholly inside the strokes.
    QFont font = label->font();
    font.setPixelSize(30);
    font.setBold(true);
    label->setFont(font);
    // Sizes the label to the bold 30-pixel text so that the grabs hold the whole word.
    label->adjustSize();
    label->setSkinManager(&manager);
    manager.skinWidget(&form);
    form.show();
    // Waits until the form is on screen, so the grabs show the label as styled and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The window may open under the pointer; start from outside the link.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);

    // Grabs a fresh image on each call and reports whether at least one pixel has exactly the
    // given colour.
    const auto drawnIn = [label](QColor color) {
        const QImage image = label->grab().toImage();
        return countPixels(image, [&](QColor c) { return c == color; }) > 0;
    };
    QVERIFY(drawnIn(QColor(Qt::blue)));
    QVERIFY(!drawnIn(QColor(Qt::green)));

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(label, &enter);
    QVERIFY(drawnIn(QColor(Qt::red)));
}

void TsLabelsTest::leftClickOpensTheUrl_data()
{
    // Only the left button is expected to open the link.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("opens");
    QTest::newRow("left button") << Qt::LeftButton << true;
    QTest::newRow("right button") << Qt::RightButton << false;
    QTest::newRow("middle button") << Qt::MiddleButton << false;
}

void TsLabelsTest::leftClickOpensTheUrl()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, opens);
    TsWebLabel label;
    label.setText(QStringLiteral("перейти на сайт"));
    label.setUrl(QStringLiteral("https://example.org/path"));
    QList<QUrl> opened;
    // Replaces the opener with one that records each url, so nothing is launched and the test sees
    // what was passed.
    label.setUrlOpener([&](const QUrl& url) { opened.append(url); });
    // Both the opener call and this signal are expected once per left click and never for other
    // buttons.
    QSignalSpy requested(&label, &TsWebLabel::urlOpenRequested);
    label.resize(120, 16);
    label.show();

    // The point (10, 8) lies inside the 120 by 16 label.
    QTest::mouseClick(&label, button, Qt::NoModifier, QPoint(10, 8));

    const QList<QUrl> expected =
        opens ? QList<QUrl>{QUrl(QStringLiteral("https://example.org/path"))} : QList<QUrl>{};
    // List equality also checks that the url reaches the opener unchanged.
    QCOMPARE(opened, expected);
    QCOMPARE(requested.count(), opens ? 1 : 0);
}

QTEST_MAIN(TsLabelsTest)
#include "ts_labels_test.moc"
