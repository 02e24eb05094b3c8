/*
 * Holds the active skin's style sheet and GLOBALINFO colours, and rebuilds both whenever the
 * directory or the name changes. reload tries the skin directory's folder of that name first, then
 * the built-in skin of that name. It sets external_ only when the folder itself loaded. Afterwards
 * active_, styleSheet_ and globalColors_ all come from the one skin found, or are all emptied.
 * Then skinChanged lets providers and labels apply the result again.
 */
#include "TsSkinManager.h"

#include "Skin.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {

// The skins compiled into the program, by name, and their resource folders.
QString builtInSkinFolder(const QString& name)
{
    if (name == QStringLiteral("Vista (internal)"))
        return QStringLiteral(":/skins/vista");
    return {};
}

} // namespace

TsSkinManager::TsSkinManager(QObject* parent) : QObject(parent) {}

void TsSkinManager::setSkinDirectory(const QString& directory)
{
    skinDirectory_ = directory;
    // A directory on its own loads nothing; a skin is only loaded once a name has been set.
    if (!skinName_.isEmpty())
        reload();
}

void TsSkinManager::setSkinName(const QString& name)
{
    skinName_ = name;
    reload();
}

std::optional<QColor> TsSkinManager::globalColor(const QString& key) const
{
    // The key is upper-cased before the lookup, so "tcleft" and "TCLEFT" find the same entry.
    const auto it = globalColors_.constFind(key.toUpper());
    if (it == globalColors_.cend())
        return std::nullopt;
    return *it;
}

void TsSkinManager::skinWidget(QWidget* topLevel) const
{
    if (topLevel != nullptr)
        topLevel->setStyleSheet(styleSheet_);
}

void TsSkinManager::reload()
{
    std::optional<Skin> skin;
    external_ = false;
    // A skin name could climb out of the skin directory ("../x"); such a name
    // is only looked up among the built-in skins.
    const bool plainName = !skinName_.isEmpty() && !skinName_.contains(u'/') &&
                           !skinName_.contains(u'\\') && skinName_ != QStringLiteral(".") &&
                           skinName_ != QStringLiteral("..");
    if (plainName && !skinDirectory_.isEmpty()) {
        const QString folder = QDir(skinDirectory_).filePath(skinName_);
        if (QFileInfo(folder).isDir()) {
            skin = Skin::load(folder);
            external_ = skin.has_value();
        }
    }
    // This also catches a folder that exists but failed to load, so the built-in skin of the same
    // name takes over.
    if (!skin) {
        const QString builtIn = builtInSkinFolder(skinName_);
        if (!builtIn.isEmpty())
            skin = Skin::load(builtIn);
    }

    // With no skin found, the sheet and colours are cleared, so the previous skin's look does not
    // linger.
    active_ = skin.has_value();
    styleSheet_ = skin ? skin->styleSheet : QString();
    globalColors_ = skin ? skin->globalColors : QMap<QString, QColor>();
    emit skinChanged();
}
