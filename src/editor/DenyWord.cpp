/*
 * Loads a word list from the resources once at construction and masks those words in given texts.
 * Both list and text are lowered and decoded to whole code points, so matching ignores case and
 * positions count characters, not bytes.
 */
#include "editor/DenyWord.h"

#include "common/Text.h"
#include "engine/Engine.h"

namespace vantor {

DenyWord& DenyWord::Instance(Engine& engine) {
    return engine.get<DenyWord>();
}

DenyWord::DenyWord(Engine& engine) {
    Initialize(engine.resources().text("Tables/DenyWord").value_or(""));
}

void DenyWord::Initialize(std::string_view list) {
    denyWords.clear();
    for (const std::string_view line : split(list, '\n')) {
        // Blank lines must be dropped: an empty word would match without moving the search in
        // CheckString forward, and its loop would not end.
        if (const auto word = trim(line); !word.empty()) denyWords.push_back(decodeUtf8(toLower(word)));
    }
}

std::string DenyWord::CheckString(std::string_view text) const {
    constexpr char32_t masked = U'\t';
    // A change of case maps one character to one, so the two line up.
    const std::u32string original = decodeUtf8(text);
    std::u32string lower = decodeUtf8(toLower(text));
    for (const std::u32string& word : denyWords) {
        for (auto at = lower.find(word); at != lower.npos; at = lower.find(word, at + word.size())) {
            lower.replace(at, word.size(), word.size(), masked);
        }
    }

    // With "bad" in the list, "a BADbad b" has six masked characters in a row and comes out as "a
    // * b".
    std::u32string result;
    for (std::size_t i = 0; i < original.size(); ++i) {
        if (lower[i] != masked) {
            result += original[i];
        } else if (!result.ends_with(U'*')) {
            result += U'*';
        }
    }
    return encodeUtf8(result);
}

}  // namespace vantor
