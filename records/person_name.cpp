/*
 * Decides whether a cell reads as a person's name by splitting it at spaces and classifying each
 * token. A small state machine over the token's UTF-8 letters marks it as a word, initials or
 * something else. Any other token rejects the cell; otherwise the counts of words and initials
 * decide.
 */
#include "person_name.h"

#include "cell_reading.h"
#include "utf8.h"

#include <cstddef>

namespace srokoved {

namespace {

enum class LetterCase { None, Capital, Small };

LetterCase letterCase(char32_t c)
{
    // Ё lies outside the А..Я code range, so it is tested on its own.
    if ((c >= U'А' && c <= U'Я') || c == U'Ё' || (c >= U'A' && c <= U'Z'))
        return LetterCase::Capital;
    if ((c >= U'а' && c <= U'я') || c == U'ё' || (c >= U'a' && c <= U'z'))
        return LetterCase::Small;
    return LetterCase::None;
}

enum class Token { Other, Word, Initials };

// «Иванов», «Петрова-Водкина»: a capital, then small letters; after a
// hyphen the same again. «И.», «И.С.»: capitals each with its dot.
Token tokenKind(std::string_view token)
{
    bool word = true;
    bool initials = true;
    bool partStart = true;  // the next letter begins a part of the word
    bool afterInitial = false;
    std::size_t letters = 0;
    while (!token.empty()) {
        const Utf8Character character = decodeUtf8Front(token);
        token.remove_prefix(character.length);
        // An undecodable byte becomes 0, which falls to the last branch and makes the token Other.
        const char32_t c = character.valid ? character.value : 0;
        const LetterCase kind = letterCase(c);
        if (kind == LetterCase::Capital) {
            word = word && partStart;
            initials = initials && !afterInitial;
            afterInitial = true;
            partStart = false;
            ++letters;
        } else if (kind == LetterCase::Small) {
            word = word && !partStart;
            initials = false;
            ++letters;
        } else if (c == U'-') {
            // A hyphen must follow a letter and have something after it, so «Петрова-» is no word.
            word = word && !partStart && !token.empty();
            initials = false;
            partStart = true;
        } else if (c == U'.') {
            word = false;
            initials = initials && afterInitial;
            afterInitial = false;
        } else {
            return Token::Other;
        }
    }
    // The letters > 1 test keeps a lone capital from being a word, while «И» with no dot still
    // counts as initials.
    if (word && letters > 1)
        return Token::Word;
    // The last dot may be left out: «Иванов И.И».
    return initials && letters > 0 ? Token::Initials : Token::Other;
}

} // namespace

bool looksLikePersonName(std::string_view cell)
{
    std::string_view text = trimCell(cell);
    std::size_t words = 0;
    std::size_t initials = 0;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view token = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (token.empty())
            continue;
        switch (tokenKind(token)) {
        case Token::Word:
            ++words;
            break;
        case Token::Initials:
            ++initials;
            break;
        case Token::Other:
            return false;
        }
    }
    if (words == 0 || words + initials > 4)
        return false;
    // With initials there must be exactly one word, the surname: «Иванов И. И.» is a name and
    // «Иванов Петров И.» is not. Without initials, at least two words are needed.
    return initials > 0 ? words == 1 : words >= 2;
}

} // namespace srokoved
