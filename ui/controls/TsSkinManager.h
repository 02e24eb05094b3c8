#pragma once
// The active skin of the program: a Qt style sheet plus a few named colours.
//
// A skin is looked up by name. An external skin of our own format is used
// when its folder exists and is valid; otherwise the built-in skin of that
// name is used; an unknown name with no usable folder leaves no skin active.
//
// External skin format: a folder <skin directory>/<skin name>/ holding
//   skin.ini   INI text, UTF-8. Lines are "[SECTION]", "KEY=VALUE", blank, or
//              comments starting with ';' or '#'. Section and key names are
//              case-insensitive. Section [GLOBALINFO] is required; every value
//              in it is a colour "red,green,blue" with each part 0..255, e.g.
//                [GLOBALINFO]
//                TCLEFT=231,255,255    ; title text
//                TCTOP=200,0,0         ; link text under the pointer (optional)
//                TCBOTTOM=0,0,200      ; link text otherwise (optional)
//   style.qss  a non-empty Qt style sheet. Controls name their part of the
//              skin in the dynamic property "skinSection" (PANEL, EDIT,
//              SPEEDBUTTON, FORM), so rules select them as
//              [skinSection="EDIT"] { ... }. url() paths in it are resolved
//              by Qt from the working directory, so use absolute paths.
// A folder that is present but unreadable or malformed (missing file, bad
// line or colour in skin.ini, empty style sheet) is ignored, and the built-in
// skin of the same name is used instead.

#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

class QWidget;

class TsSkinManager : public QObject {
    Q_OBJECT
public:
    explicit TsSkinManager(QObject* parent = nullptr);

    // "c:\Skins" on Windows, the application-data folder + "/Skins" elsewhere;
    // defined in PlatformFolders_*.cpp, the one the system needs.
    static QString defaultSkinDirectory();

    // Both setters reload the skin when a skin name is set.
    void setSkinDirectory(const QString& directory);
    QString skinDirectory() const { return skinDirectory_; }
    void setSkinName(const QString& name);
    QString skinName() const { return skinName_; }

    bool hasSkin() const { return active_; }
    bool usesExternalSkin() const { return external_; }

    // A colour of the skin's section GLOBALINFO, e.g. "TCLEFT".
    std::optional<QColor> globalColor(const QString& key) const;
    QString styleSheet() const { return styleSheet_; }

    // Applies the style sheet to a top-level window or dialog and its children.
    void skinWidget(QWidget* topLevel) const;

signals:
    void skinChanged();

private:
    void reload();

    QString skinDirectory_;
    QString skinName_;
    bool active_ = false;
    bool external_ = false;
    QMap<QString, QColor> globalColors_;
    QString styleSheet_;
};
