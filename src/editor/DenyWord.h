#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class Engine;

/// Masks the forbidden words in what other players wrote.
class DenyWord {
public:
    static DenyWord& Instance(Engine& engine);
    explicit DenyWord(Engine& engine);

    /// Takes the words from a text that has one on each line.
    void Initialize(std::string_view list);
    /// Each run of forbidden words, in any case, becomes one "*".
    std::string CheckString(std::string_view text) const;

private:
    /// In lower case.
    std::vector<std::u32string> denyWords;
};

}  // namespace vantor
