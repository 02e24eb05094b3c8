// Scaling the window to the screen's resolution: the geometry arithmetic, the
// walk over a window's controls, and the real window at whatever resolution
// this run's screen reports (ctest runs it at 96, at 120 and 144 scaled by
// the window itself, and at 144 scaled by Qt).

#include "DesignedLayout.h"
#include "FormScaling.h"
#include "Unit1.h"
#include "WindowTestMain.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace {

// A pixel size, not a point size, keeps the font independent of the screen's resolution, so only
// the arithmetic in textGrowth changes it.
QFont designFont(int pixels)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    return font;
}

// How much taller the window font's text is at the resolution than as
// designed; the controls grow by this much.
double textGrowth(double dpi)
{
    // The font at the resolution is the designed pixel size times dpi/96, rounded half away from
    // zero: 11 designed pixels at 120 dpi give 13.75, so 14, and at 144 dpi give 16.5, so 17. The
    // growth is the ratio of the two fonts' line heights, so it follows the installed font's
    // metrics and may differ from dpi/96.
    const int pixels = static_cast<int>(std::lround(kDesignedWindowFontPixels * dpi / 96.0));
    return double(QFontMetrics(designFont(pixels)).height()) /
           QFontMetrics(designFont(kDesignedWindowFontPixels)).height();
}

} // namespace

class FormScalingTest : public QObject {
    Q_OBJECT
private slots:
    // Rows check that the left and right edges (x, and x plus width) are scaled and rounded with
    // halves going up, and that the width is taken from the rounded edges: (1, 1, 2, 2) at 1.5 has
    // edges 1.5 and 4.5, rounded to 2 and 5, giving width 3.
    void scaledRect_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QRect>("scaled");
        QTest::newRow("unchanged at 1") << QRect(48, 88, 137, 21) << 1.0 << QRect(48, 88, 137, 21);
        // Edges 48, 88, 185, 109 become 60, 110, 231.25, 136.25.
        QTest::newRow("date field at 1.25") << QRect(48, 88, 137, 21) << 1.25
                                            << QRect(60, 110, 171, 26);
        // Edges 188, 130, 237, 163 become 282, 195, 355.5, 244.5: halves round up.
        QTest::newRow("button at 1.5") << QRect(188, 130, 49, 33) << 1.5 << QRect(282, 195, 74, 50);
        QTest::newRow("half a pixel at the left") << QRect(1, 1, 2, 2) << 1.5 << QRect(2, 2, 3, 3);
        // A ratio below 1 shrinks by the same rule: the edges 10 and 40 become 5 and 20, so the
        // width is 15.
        QTest::newRow("shrinking") << QRect(10, 20, 30, 40) << 0.5 << QRect(5, 10, 15, 20);
    }

    void scaledRect()
    {
        QFETCH(QRect, rect);
        QFETCH(double, ratio);
        QFETCH(QRect, scaled);
        QCOMPARE(::scaledRect(rect, ratio), scaled);
    }

    // Scaling the edges rather than the widths keeps controls that touch
    // touching: no gaps or overlaps appear between them.
    void adjacentControlsStayAdjacent()
    {
        // Both rectangles share the edge 7 plus width, so each side rounds the same number once:
        // at 1.5 with width 2, the shared edge 9 becomes 13.5, rounded to 14 on both sides.
        for (const double ratio : {1.25, 4.0 / 3.0, 1.5, 1.75, 2.0}) {
            for (int width = 1; width < 40; ++width) {
                const QRect left = ::scaledRect(QRect(7, 0, width, 10), ratio);
                const QRect right = ::scaledRect(QRect(7 + width, 0, 13, 10), ratio);
                QCOMPARE(left.x() + left.width(), right.x());
            }
        }
    }

    // A pixel-sized font stays pixel-sized (11 at 1.25 is 13.75, so 14; at 1.5 it is 16.5, so 17),
    // and a point-sized font stays point-sized (8 becomes 10 and 12). QFont reports -1 for the
    // unit that was not set, which the -1 columns expect.
    void scaledFont_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<double>("points");
        QFont pixelFont;
        pixelFont.setPixelSize(11);
        QFont pointFont;
        pointFont.setPointSize(8);
        QTest::newRow("pixels at 120 dpi") << pixelFont << 1.25 << 14 << -1.0;
        QTest::newRow("pixels at 144 dpi") << pixelFont << 1.5 << 17 << -1.0;
        QTest::newRow("points at 1.25") << pointFont << 1.25 << -1 << 10.0;
        QTest::newRow("points at 1.5") << pointFont << 1.5 << -1 << 12.0;
    }

    void scaledFont()
    {
        QFETCH(QFont, font);
        QFETCH(double, ratio);
        QFETCH(int, pixels);
        QFETCH(double, points);
        const QFont scaled = ::scaledFont(font, ratio);
        QCOMPARE(scaled.pixelSize(), pixels);
        QCOMPARE(scaled.pointSizeF(), points);
    }

    void walksTheControls_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::newRow("96") << 96.0;
        QTest::newRow("120") << 120.0;
        QTest::newRow("144") << 144.0;
    }

    // A small window: nested named controls scale, a control's own unnamed
    // parts are left to it, the fixed-font control keeps its font.
    void walksTheControls()
    {
        QFETCH(double, dpi);
        QWidget form;
        form.setFont(designFont(11));
        form.resize(200, 100);
        auto* panel = new QFrame(&form);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setGeometry(0, 0, 200, 100);
        auto* caption = new QLabel(QStringLiteral("Подпись"), panel);
        caption->setObjectName(QStringLiteral("caption"));
        caption->setGeometry(10, 10, 50, 13);
        caption->setFont(designFont(11));
        auto* link = new QLabel(QStringLiteral("ссылка"), panel);
        link->setObjectName(QStringLiteral("link"));
        link->setGeometry(10, 80, 100, 13);
        link->setFont(designFont(11));
        auto* field = new QLineEdit(panel);
        field->setObjectName(QStringLiteral("field"));
        field->setGeometry(10, 30, 80, 21);
        // This child has no object name; its geometry is expected to come through the walk
        // unchanged.
        auto* part = new QWidget(field);
        part->setGeometry(60, 2, 17, 17);

        // The third argument lists the controls whose own font is left alone; here only the link,
        // whose font stays at 11 pixels while its geometry still scales.
        scaleFormToResolution(&form, dpi, {link});

        const double ratio = textGrowth(dpi);
        // The window font follows the rounded dpi arithmetic, whereas geometry and the caption's
        // own font follow the measured text growth.
        const int windowPixels = static_cast<int>(std::lround(11 * dpi / 96));
        QCOMPARE(form.font().pixelSize(), windowPixels);
        QCOMPARE(form.size(), QSize(scaledLength(200, ratio), scaledLength(100, ratio)));
        QCOMPARE(panel->geometry(), ::scaledRect(QRect(0, 0, 200, 100), ratio));
        QCOMPARE(caption->geometry(), ::scaledRect(QRect(10, 10, 50, 13), ratio));
        QCOMPARE(caption->font().pixelSize(), scaledLength(11, ratio));
        QCOMPARE(link->geometry(), ::scaledRect(QRect(10, 80, 100, 13), ratio));
        QCOMPARE(link->font().pixelSize(), 11);
        QCOMPARE(field->geometry(), ::scaledRect(QRect(10, 30, 80, 21), ratio));
        // The field has no font of its own, so it shows the window's new font rather than a scaled
        // copy.
        QCOMPARE(field->font().pixelSize(), windowPixels);
        QCOMPARE(part->geometry(), QRect(60, 2, 17, 17));
    }

    // The real window at this run's resolution: proportionally larger, the
    // link's font kept, and nothing cut off.
    void windowAtThisResolution()
    {
        // Whatever logicalDotsPerInch reports is what the window scales by; logging it with the
        // device pixel ratio shows which of the configured runs this was.
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        qInfo("logical dpi %g, device pixel ratio %g", dpi,
              QGuiApplication::primaryScreen()->devicePixelRatio());
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const double ratio = textGrowth(dpi);
        QCOMPARE(form.font().pixelSize(), int(std::lround(kDesignedWindowFontPixels * dpi / 96)));
        QCOMPARE(form.size(), QSize(scaledLength(kDesignedClientSize.width(), ratio),
                                    scaledLength(kDesignedClientSize.height(), ratio)));
        const QRect client = form.rect();
        for (const DesignedControl& designed : designedControls()) {
            const auto* control = form.findChild<QWidget*>(QLatin1String(designed.name));
            QVERIFY2(control != nullptr, designed.name);
            const QRect expected = ::scaledRect(designed.rect, ratio);
            const QRect actual = control->geometry();
            QCOMPARE(actual.topLeft(), expected.topLeft());
            QCOMPARE(actual.height(), expected.height());
            // Controls marked growsToText may widen to fit their text, so for them the width has
            // only a lower bound.
            if (designed.growsToText)
                QVERIFY2(actual.width() >= expected.width(), designed.name);
            else
                QCOMPARE(actual.width(), expected.width());

            // A positive fontPixels means the control has its own font: sWebLabel1 keeps it as
            // designed and the others scale it by the text growth; otherwise the control shows the
            // window's font.
            const int ownPixels = QLatin1String(designed.name) == QLatin1String("sWebLabel1")
                                      ? designed.fontPixels
                                      : scaledLength(designed.fontPixels, ratio);
            QCOMPARE(control->font().pixelSize(),
                     designed.fontPixels > 0 ? ownPixels : form.font().pixelSize());

            // Both corners, mapped into the window's coordinates, must lie in the window's rect,
            // so no control reaches past the client area.
            QVERIFY2(client.contains(control->mapTo(&form, control->rect().topLeft())) &&
                         client.contains(control->mapTo(&form, control->rect().bottomRight())),
                     designed.name);
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                const QSize needed = label->sizeHint();
                // A label's preferred size must fit its geometry, with one pixel of slack in
                // height, so its text is not clipped.
                QVERIFY2(needed.width() <= actual.width() && needed.height() <= actual.height() + 1,
                         designed.name);
            }
        }
    }
};

SROKOVED_WINDOW_TEST_MAIN(FormScalingTest)
#include "form_scaling_test.moc"
