#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace vantor {
class Engine;
}

namespace vantor::rundelLib {

namespace UtilString {
/// "12345.678" gives "12,345.678".
std::string CommaFormat(std::string_view str);
/// At least two digits.
std::string ZeroNumberFormat(int number);
/// A backslash and "n" become a line break, LF CR.
std::string LineAlignmentFormat(std::string_view str);
}  // namespace UtilString

namespace UtilArray {
template <class T>
void Shuffle(std::vector<T>& list, Random& random) {
    for (int left = static_cast<int>(list.size()); left > 1; --left) {
        std::swap(list[left - 1], list[random.below(left)]);
    }
}
}  // namespace UtilArray

namespace UtilCommon {
/// The folder of downloaded files.
std::filesystem::path GetCacheFilePath(Engine& engine);
bool hasCacheFile(Engine& engine, std::string_view fileName);
}  // namespace UtilCommon

}  // namespace vantor::rundelLib

namespace vantor::Extensions {
/// Both give the Base64 form of the text's bytes.
std::string Compress(std::string_view text);
std::string Decompress(std::string_view text);
}  // namespace vantor::Extensions
