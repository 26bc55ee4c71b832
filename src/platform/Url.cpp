/*
 * Answers questions about web addresses by letting curl parse them, and escapes text for use
 * inside one. Both checks rest on the extracted host, where an empty result means that the address
 * was refused.
 */
#include "platform/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

#include "common/Text.h"

namespace vantor {

std::string hostOf(std::string_view url) {
    const std::string start = toLower(url.substr(0, 8));
    if (!start.starts_with("http://") && !start.starts_with("https://")) return {};
    // curl takes a C string, and would judge only the part before a zero byte.
    if (url.find('\0') != url.npos) return {};

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> owner(host, curl_free);
    return toLower(host);
}

bool isWebUrl(std::string_view url) {
    return !hostOf(url).empty();
}

bool isLoopbackUrl(std::string_view url) {
    const std::string host = hostOf(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (unreserved.find(character) != unreserved.npos) {
            encoded += character;
        } else {
            // The cast keeps bytes above 0x7F from turning negative: "é" in UTF-8 becomes
            // "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

}  // namespace vantor
