/*
 * Tests how TsSkinManager chooses a skin. It can use the built-in one held in resources under
 * :/skins, or an external folder in the skin directory that holds an INI file and a style sheet.
 * Each test writes folders into a temporary directory with writeSkinFolder, calls setSkinDirectory
 * and setSkinName, and reads back hasSkin, usesExternalSkin, globalColor and styleSheet. A broken
 * external skin must fall back to the built-in skin of its name, and an unknown name must leave no
 * skin. TsSkinProvider must tag a form as FORM and keep its style sheet in step with the manager.
 */
#include "TsSkinManager.h"
#include "TsSkinProvider.h"
#include "skin_folder.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// Name and title colour of the built-in skin; the tests expect its TCLEFT to be this colour.
const QString kBuiltIn = QStringLiteral("Vista (internal)");
const QColor kBuiltInTitle(231, 255, 255);
// A short, non-blank sheet for any external skin that needs a valid one; the attribute selector
// matches widgets whose skinSection property is EDIT.
const QByteArray kValidStyle = "[skinSection=\"EDIT\"] { background: #102030; }";

} // namespace

class TsSkinManagerTest : public QObject {
    Q_OBJECT
private slots:
    void builtInSkinHasTitleColourAndEverySection();
    void builtInStyleSheetParses();
    void builtInSkinIsStoredUncompressed();
    void externalSkinIsUsed_data();
    void externalSkinIsUsed();
    void brokenExternalSkinFallsBackToBuiltIn_data();
    void brokenExternalSkinFallsBackToBuiltIn();
    void unknownNameLeavesNoSkin();
    void skinNameCannotLeaveTheSkinDirectory();
    void changingTheDirectoryReloads();
    void providerSkinsFormAndFollowsChanges();
};

void TsSkinManagerTest::builtInSkinHasTitleColourAndEverySection()
{
    // An empty skin directory means no external folder can take the built-in skin's place.
    QTemporaryDir emptyDirectory;
    TsSkinManager manager;
    manager.setSkinDirectory(emptyDirectory.path());
    manager.setSkinName(kBuiltIn);

    QVERIFY(manager.hasSkin());
    QVERIFY(!manager.usesExternalSkin());
    QCOMPARE(manager.globalColor(QStringLiteral("TCLEFT")), std::optional<QColor>(kBuiltInTitle));
    // The link keeps its own blue and red: the built-in skin gives no colours for it.
    QCOMPARE(manager.globalColor(QStringLiteral("TCTOP")), std::nullopt);
    QCOMPARE(manager.globalColor(QStringLiteral("TCBOTTOM")), std::nullopt);
    // Each section name must appear as an attribute selector in the built-in sheet.
    for (const char* section : {"PANEL", "EDIT", "SPEEDBUTTON", "FORM"})
        QVERIFY2(manager.styleSheet().contains(QStringLiteral("[skinSection=\"%1\"]")
                                                   .arg(QLatin1String(section))),
                 section);
}

void TsSkinManagerTest::builtInStyleSheetParses()
{
    TsSkinManager manager;
    manager.setSkinName(kBuiltIn);
    // Qt reports a style sheet it cannot parse only as a warning when it is
    // first used, and then draws nothing of it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("stylesheet"),
                                            QRegularExpression::CaseInsensitiveOption));
    QWidget form;
    auto* edit = new QLineEdit(&form);
    // Tags the edit as an EDIT section, so the built-in sheet's EDIT rule applies to it.
    edit->setProperty("skinSection", QStringLiteral("EDIT"));
    manager.skinWidget(&form);
    form.show();
    // Polishing applies the sheet now, so any parse warning is raised while this test is running.
    edit->ensurePolished();
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(Qt::white));
}

// Reading a compressed resource brings in the decompressor at every start.
void TsSkinManagerTest::builtInSkinIsStoredUncompressed()
{
    // Walks every file under the :/skins resource prefix, including its subfolders.
    QDirIterator files(QStringLiteral(":/skins"), QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QCOMPARE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
        ++count;
    }
    // Keeps the test from passing with no checks when no skin resources are present.
    QVERIFY(count > 0);
}

void TsSkinManagerTest::externalSkinIsUsed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QColor>("title");

    // An external folder named like the built-in skin takes its place.
    QTest::newRow("replaces the built-in skin of its name")
        << kBuiltIn << QByteArray("[GLOBALINFO]\nTCLEFT=1,2,3\n") << QColor(1, 2, 3);
    QTest::newRow("a name of its own")
        << QStringLiteral("Dusk") << QByteArray("[GLOBALINFO]\nTCLEFT=40,50,60\n")
        << QColor(40, 50, 60);
    // The INI reader is expected to ignore case, spaces around names and values, comments starting
    // with ; or #, including one after a value, and CRLF line ends.
    QTest::newRow("lower case, spaces, comments, CRLF")
        << kBuiltIn
        << QByteArray("; a comment\r\n# another\r\n[ globalinfo ]\r\n tcleft = 7, 8 ,9 ; title\r\n")
        << QColor(7, 8, 9);
    // Sections other than GLOBALINFO may hold any keys.
    QTest::newRow("other sections are allowed")
        << kBuiltIn << QByteArray("[EDIT]\nWHATEVER=x\n[GLOBALINFO]\nTCLEFT=0,0,0\n")
        << QColor(0, 0, 0);
}

void TsSkinManagerTest::externalSkinIsUsed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, ini);
    QFETCH(QColor, title);
    QTemporaryDir skins;
    QVERIFY(writeSkinFolder(skins.path(), name, ini, kValidStyle));

    TsSkinManager manager;
    manager.setSkinDirectory(skins.path());
    manager.setSkinName(name);

    QVERIFY(manager.hasSkin());
    QVERIFY(manager.usesExternalSkin());
    QCOMPARE(manager.globalColor(QStringLiteral("TCLEFT")), std::optional<QColor>(title));
    // The external sheet is used exactly as written.
    QCOMPARE(manager.styleSheet(), QString::fromUtf8(kValidStyle));
}

void TsSkinManagerTest::brokenExternalSkinFallsBackToBuiltIn_data()
{
    // An empty optional stands for a file left out of the folder, as the row names show.
    QTest::addColumn<std::optional<QByteArray>>("ini");
    QTest::addColumn<std::optional<QByteArray>>("styleSheet");
    // When true, a folder is created where the style sheet should be, so the path exists but
    // cannot be read as a file.
    QTest::addColumn<bool>("styleSheetIsFolder");

    const std::optional<QByteArray> goodIni = QByteArray("[GLOBALINFO]\nTCLEFT=1,2,3\n");
    const std::optional<QByteArray> goodStyle = kValidStyle;
    const std::optional<QByteArray> none;

    QTest::newRow("empty folder") << none << none << false;
    QTest::newRow("no style sheet") << goodIni << none << false;
    QTest::newRow("no skin.ini") << none << goodStyle << false;
    // A sheet of only whitespace counts as empty and falls back too.
    QTest::newRow("empty style sheet") << goodIni << std::optional<QByteArray>(" \n\t") << false;
    QTest::newRow("unreadable style sheet") << goodIni << none << true;
    QTest::newRow("empty skin.ini") << std::optional<QByteArray>("") << goodStyle << false;
    QTest::newRow("no GLOBALINFO")
        << std::optional<QByteArray>("[EDIT]\nX=1\n") << goodStyle << false;
    QTest::newRow("line that is no pair")
        << std::optional<QByteArray>("[GLOBALINFO]\nTCLEFT 1,2,3\n") << goodStyle << false;
    QTest::newRow("pair before any section")
        << std::optional<QByteArray>("TCLEFT=1,2,3\n[GLOBALINFO]\n") << goodStyle << false;
    QTest::newRow("unclosed section")
        << std::optional<QByteArray>("[GLOBALINFO\nTCLEFT=1,2,3\n") << goodStyle << false;
    QTest::newRow("colour with two parts")
        << std::optional<QByteArray>("[GLOBALINFO]\nTCLEFT=1,2\n") << goodStyle << false;
    // A colour needs exactly three parts, each a number from 0 to 255.
    QTest::newRow("colour part above 255")
        << std::optional<QByteArray>("[GLOBALINFO]\nTCLEFT=1,2,256\n") << goodStyle << false;
    QTest::newRow("colour part not a number")
        << std::optional<QByteArray>("[GLOBALINFO]\nTCLEFT=white,2,3\n") << goodStyle << false;
    QTest::newRow("binary junk")
        << std::optional<QByteArray>(QByteArray("\x00\xff\xfe[", 4)) << goodStyle << false;
}

void TsSkinManagerTest::brokenExternalSkinFallsBackToBuiltIn()
{
    QFETCH(std::optional<QByteArray>, ini);
    QFETCH(std::optional<QByteArray>, styleSheet);
    QFETCH(bool, styleSheetIsFolder);
    QTemporaryDir skins;
    // Every row uses the built-in name, so falling back means the built-in skin rather than no
    // skin.
    QVERIFY(writeSkinFolder(skins.path(), kBuiltIn, ini, styleSheet));
    if (styleSheetIsFolder)
        QVERIFY(QDir(skins.path()).mkpath(kBuiltIn + QStringLiteral("/style.qss")));

    TsSkinManager manager;
    manager.setSkinDirectory(skins.path());
    manager.setSkinName(kBuiltIn);

    QVERIFY(manager.hasSkin());
    QVERIFY(!manager.usesExternalSkin());
    // The broken INI's TCLEFT must not leak through; the built-in colour is read instead.
    QCOMPARE(manager.globalColor(QStringLiteral("TCLEFT")), std::optional<QColor>(kBuiltInTitle));
    QVERIFY(manager.styleSheet().contains(QStringLiteral("[skinSection=\"PANEL\"]")));
}

void TsSkinManagerTest::unknownNameLeavesNoSkin()
{
    QTemporaryDir skins;
    QVERIFY(writeSkinFolder(skins.path(), QStringLiteral("Broken"), QByteArray("junk"), kValidStyle));
    TsSkinManager manager;
    manager.setSkinDirectory(skins.path());
    // Starts from an active skin, so the test shows that the unknown name clears it.
    manager.setSkinName(kBuiltIn);
    QVERIFY(manager.hasSkin());

    // This folder's INI does not parse, and no built-in skin has this name, so there is nothing to
    // fall back to.
    manager.setSkinName(QStringLiteral("Broken"));

    QVERIFY(!manager.hasSkin());
    QVERIFY(!manager.usesExternalSkin());
    QVERIFY(manager.styleSheet().isEmpty());
    // With no skin, globalColor returns no value rather than a default colour.
    QCOMPARE(manager.globalColor(QStringLiteral("TCLEFT")), std::nullopt);
}

void TsSkinManagerTest::skinNameCannotLeaveTheSkinDirectory()
{
    QTemporaryDir root;
    QVERIFY(writeSkinFolder(root.path(), QStringLiteral("Outside"),
                            QByteArray("[GLOBALINFO]\nTCLEFT=1,2,3\n"), kValidStyle));
    // The skin directory will be the empty Skins folder; the valid Outside skin sits beside it in
    // the parent.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Skins")));

    TsSkinManager manager;
    manager.setSkinDirectory(root.path() + QStringLiteral("/Skins"));
    // A name containing .. must not reach the sibling folder, even though the skin there is valid.
    manager.setSkinName(QStringLiteral("../Outside"));

    QVERIFY(!manager.hasSkin());
}

void TsSkinManagerTest::changingTheDirectoryReloads()
{
    QTemporaryDir empty;
    QTemporaryDir skins;
    QVERIFY(writeSkinFolder(skins.path(), kBuiltIn, QByteArray("[GLOBALINFO]\nTCLEFT=1,2,3\n"),
                            kValidStyle));
    TsSkinManager manager;
    manager.setSkinDirectory(empty.path());
    manager.setSkinName(kBuiltIn);
    // The spy is created after the first setup, so only the two directory changes below are
    // counted.
    QSignalSpy changed(&manager, &TsSkinManager::skinChanged);

    // Only the directory changes and the name stays the same; the skin must still reload and emit
    // skinChanged.
    manager.setSkinDirectory(skins.path());
    QVERIFY(manager.usesExternalSkin());
    manager.setSkinDirectory(empty.path());
    QVERIFY(!manager.usesExternalSkin());
    QCOMPARE(changed.count(), 2);
}

void TsSkinManagerTest::providerSkinsFormAndFollowsChanges()
{
    QTemporaryDir skins;
    QVERIFY(writeSkinFolder(skins.path(), QStringLiteral("Dusk"),
                            QByteArray("[GLOBALINFO]\nTCLEFT=1,2,3\n"), kValidStyle));
    TsSkinManager manager;
    manager.setSkinDirectory(skins.path());
    manager.setSkinName(kBuiltIn);
    QWidget form;
    // Creating the provider alone must tag the form and apply the current sheet.
    new TsSkinProvider(&form, &manager);

    QCOMPARE(form.property("skinSection").toString(), QStringLiteral("FORM"));
    QCOMPARE(form.styleSheet(), manager.styleSheet());

    // Switching skins must reach the form without any further call.
    manager.setSkinName(QStringLiteral("Dusk"));
    QCOMPARE(form.styleSheet(), QString::fromUtf8(kValidStyle));
}

QTEST_MAIN(TsSkinManagerTest)
#include "ts_skin_manager_test.moc"
