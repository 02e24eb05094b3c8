// Where each program keeps its settings and looks for skins, under the
// user's own folders (XDG_CONFIG_HOME, XDG_DATA_HOME pointed at a temporary
// folder before the application starts), and the settings of the first
// package taken over from where it left them.

#include "SrokovedApplication.h"
#include "TsSkinManager.h"
#include "UnnamedSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace {

QString home()
{
    return QString::fromLocal8Bit(qgetenv("SROKOVED_TEST_HOME"));
}

} // namespace

class SettingsPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QSettings().clear();
        QSettings(QStringLiteral("Unknown Organization"), QStringLiteral("srokoved")).clear();
    }

    void settingsAndSkinsUnderTheProgramsName()
    {
        QCOMPARE(QSettings().fileName(), home() + QStringLiteral("/config/srokoved/srokoved-stazh.conf"));
        QCOMPARE(TsSkinManager::defaultSkinDirectory(), home() + QStringLiteral("/data/srokoved/Skins"));
    }

    void unnamedSettingsCarriedOver_data()
    {
        QTest::addColumn<QString>("alreadyThere");  // the organisation in the new file; none when null
        QTest::addColumn<QString>("organisation");  // after the carry-over
        QTest::newRow("first start after the upgrade") << QString() << QStringLiteral("ООО «Альфа»");
        QTest::newRow("already carried over and changed") << QStringLiteral("ООО «Бета»") << QStringLiteral("ООО «Бета»");
        QTest::newRow("emptied since") << QStringLiteral("") << QStringLiteral("");
    }

    void unnamedSettingsCarriedOver()
    {
        QFETCH(QString, alreadyThere);
        QFETCH(QString, organisation);
        {
            QSettings unnamed(QStringLiteral("Unknown Organization"), QStringLiteral("srokoved"));
            unnamed.setValue(QStringLiteral("periodList/organisation"), QStringLiteral("ООО «Альфа»"));
            unnamed.setValue(QStringLiteral("periodList/countOn"), QStringLiteral("01.01.2020"));
        }
        if (!alreadyThere.isNull())
            QSettings().setValue(QStringLiteral("periodList/organisation"), alreadyThere);
        carryOverUnnamedSettings();
        const QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("periodList/organisation")).toString(), organisation);
        QCOMPARE(settings.contains(QStringLiteral("periodList/countOn")), alreadyThere.isNull());
    }
};

int main(int argc, char* argv[])
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return EXIT_FAILURE;
    qputenv("SROKOVED_TEST_HOME", folder.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (folder.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (folder.path() + QStringLiteral("/data")).toLocal8Bit());
    SrokovedApplication application(argc, argv, QStringLiteral("srokoved-stazh"));
    SettingsPlaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "settings_place_test.moc"
