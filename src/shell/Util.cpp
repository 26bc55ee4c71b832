/*
 * Small helpers that format text for display and find the folder of downloaded files.
 */
#include "shell/Util.h"

#include <algorithm>

#include "common/Text.h"
#include "engine/Engine.h"
#include "platform/Cipher.h"
#include "platform/Device.h"

namespace vantor {

std::string rundelLib::UtilString::CommaFormat(std::string_view str) {
    std::string text(str);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works leftwards from the decimal point or the end, so an insertion never shifts a place
    // still to be visited. For "-1234567", `end` goes from 8 to 5 and then to 2, which gives
    // "-1,234,567"; the sign counts as no digit.
    for (std::size_t end = std::min(text.find('.'), text.size()); end > firstDigit + 3;) {
        end -= 3;
        text.insert(end, 1, ',');
    }
    return text;
}

std::string rundelLib::UtilString::ZeroNumberFormat(int number) {
    return (number > 9 ? "" : "0") + std::to_string(number);
}

std::string rundelLib::UtilString::LineAlignmentFormat(std::string_view str) {
    return replaceAll(str, "\\n", "\n\r");
}

std::filesystem::path rundelLib::UtilCommon::GetCacheFilePath(Engine& engine) {
    const Device& device = engine.get<Device>();
    return device.isDesktop() ? device.dataFolder() : device.cacheFolder();
}

bool rundelLib::UtilCommon::hasCacheFile(Engine& engine, std::string_view fileName) {
    std::error_code ignored;
    // The error code keeps a failed look-up from throwing; it counts as no file, as does a folder
    // of that name.
    return std::filesystem::is_regular_file(GetCacheFilePath(engine) / fileName, ignored);
}

std::string Extensions::Compress(std::string_view text) {
    return toBase64(text);
}

std::string Extensions::Decompress(std::string_view text) {
    return toBase64(text);
}

}  // namespace vantor
