#include "QtTextsSupplement.h"

#include <string_view>

namespace {

struct Supplied {
    std::string_view context;
    std::string_view source;
    const char16_t* russian;
};

// The kinds of entry a file dialog lists (a file's own kind comes from the
// system's file types, in the user's language).
constexpr Supplied kSupplied[] = {
    {"QAbstractFileIconProvider", "Drive", u"Диск"},
    {"QAbstractFileIconProvider", "File", u"Файл"},
    {"QAbstractFileIconProvider", "Folder", u"Папка"},
    {"QAbstractFileIconProvider", "File Folder", u"Папка"},
    {"QAbstractFileIconProvider", "Shortcut", u"Ярлык"},
    {"QAbstractFileIconProvider", "Alias", u"Псевдоним"},
    {"QAbstractFileIconProvider", "Unknown", u"Неизвестно"},
};

} // namespace

QString QtTextsSupplement::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (context == nullptr || sourceText == nullptr)
        return {};
    for (const Supplied& text : kSupplied)
        if (text.context == context && text.source == sourceText)
            return QString::fromUtf16(text.russian);
    return {};
}
