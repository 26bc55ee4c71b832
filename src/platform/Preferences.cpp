/*
 * Keeps preferences in memory by key and stores them as a JSON file with a spare copy beside it.
 * The constructor reads the file, or the spare when the file is damaged. From then on values_ is
 * what counts, and changes to it only raise hasChanged_ until save(), which the destructor also
 * calls, writes the file and renews the spare. A damaged file is kept under another name by
 * setAside().
 */
#include "platform/Preferences.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/Device.h"

namespace vantor {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> asItIs(std::string_view text) {
    return std::string(text);
}

bool isThere(const fs::path& file) {
    std::error_code unknown;
    return fs::exists(file, unknown);
}

// Null both for a missing key and for a value of another type, so getInt on a stored 2.5 gives its
// fallback.
template <class T>
const T* valueOf(const auto& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(Engine& engine)
    : Preferences(engine.get<Device>().dataFolder() / "preferences.json") {}

Preferences::Preferences(fs::path file) : Preferences(std::move(file), asItIs, asItIs) {}

Preferences::Preferences(fs::path file, Coding encode, Coding decode)
    : file_(std::move(file)), encode_(std::move(encode)), decode_(std::move(decode)) {
    // Whoever deletes the file wants a fresh start, and not the spare one.
    if (!isThere(file_)) return;
    std::optional<Values> values = read(file_);
    if (!values) {
        // Read before setAside(), which may move the spare into the file's place.
        values = read(spareFile());
        setAside();
        // Makes the next save write a whole file even if nothing is set until then.
        hasChanged_ = true;
    }
    values_ = std::move(values).value_or(Values());
}

Preferences::~Preferences() {
    save();
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = valueOf<int>(values_, key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* value = valueOf<float>(values_, key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = valueOf<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

// A value that is no string, or that isSound refuses, is treated as damage to the file. Only this
// key is then taken from the spare, or emptied if the spare is no better. A missing key is no
// damage and gives an empty text.
std::string Preferences::getSoundString(std::string_view key,
                                        const std::function<bool(const std::string&)>& isSound) {
    const auto holdsSoundText = [&](const Values& values) {
        const std::string* text = valueOf<std::string>(values, key);
        return text && (text->empty() || isSound(*text));
    };
    if (has(key) && !holdsSoundText(values_)) {
        const Values spare = read(spareFile()).value_or(Values());
        setAside();
        set(key, holdsSoundText(spare) ? spare.find(key)->second : std::string());
    }
    return getString(key);
}

void Preferences::remove(std::string_view key) {
    hasChanged_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::clear() {
    hasChanged_ |= !values_.empty();
    values_.clear();
}

bool Preferences::save() {
    if (!hasChanged_) return true;

    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        // A float of 3 is written as 3.0, so read() finds a float again and not an int.
        json[key] = std::visit([](const auto& content) { return nlohmann::json(content); }, value);
    }
    // Bytes that are not UTF-8 are replaced, where dump would otherwise throw.
    const auto content = encode_(json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    std::error_code error =
        content ? replaceFile(file_, *content) : make_error_code(std::errc::not_supported);
    lastSaveFailed_ = static_cast<bool>(error);
    // hasChanged_ stays set on a failure, so the next save tries again.
    if (error) {
        logError(fmt::format("Cannot save {}: {}", file_.string(), error.message()));
        return false;
    }
    hasChanged_ = false;

    // The spare needs no sync: while it is written, the file itself is whole.
    fs::remove(spareFile(), error);
    // This copy does not overwrite, hence the removal before it. Its failure does not undo the
    // save.
    fs::copy_file(file_, spareFile(), error);
    return true;
}

void Preferences::set(std::string_view key, Value value) {
    // JSON has no way to write these.
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number))
        return remove(key);

    // A new key counts as a change even when its value equals the default one just put there.
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    hasChanged_ |= isNew || entry->second != value;
    entry->second = std::move(value);
}

std::optional<Preferences::Values> Preferences::read(const fs::path& file) const {
    const auto content = readFile(file);
    const auto text = content ? decode_(*content) : std::nullopt;
    if (!text) return std::nullopt;
    // With exceptions off, a text that does not parse gives a discarded value, which is no object
    // either.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            // Taken as a double, so that a number beyond the range can be clamped: 3000000000
            // becomes 2147483647.
            values[key] = static_cast<int>(std::clamp<double>(value.get<double>(), INT_MIN, INT_MAX));
        } else if (value.is_number_float() && std::isfinite(value.get<float>())) {
            values[key] = value.get<float>();
        } else {
            // A single entry of another kind, such as true, null or a list, or a number too large
            // for a float, makes the whole file count as damaged.
            return std::nullopt;
        }
    }
    return values;
}

// setAside() calls this once the spare has been moved to the file's place, so the spare's name is
// free.
void Preferences::keepSpare() const {
    std::error_code error;
    fs::create_hard_link(file_, spareFile(), error);
    if (error) fs::copy_file(file_, spareFile(), error);
}

fs::path Preferences::spareFile() const {
    return file_.string() + ".spare";
}

void Preferences::setAside() const {
    fs::path aside = file_.string() + ".damaged";
    // Earlier damaged files are kept: after .damaged come .damaged-2, .damaged-3 and so on.
    for (int number = 2; isThere(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file_.string(), number);
    // The file stays until a save replaces it, so that a kill or a full disk before that does not look like a
    // fresh start. A second name for it takes no room.
    std::error_code error;
    fs::create_hard_link(file_, aside, error);
    if (error) fs::copy_file(file_, aside, error);
    if (error) {
        // Without room for a copy, the spare takes its place, which the next start reads.
        fs::rename(file_, aside, error);
        if (!error) {
            std::error_code unknown;
            fs::rename(spareFile(), file_, unknown);
            // Until a save makes a new one, the file is the only good copy.
            if (!unknown) keepSpare();
        }
    }
    logError(fmt::format("{} is damaged; {}", file_.string(),
                         error ? "cannot set it aside: " + error.message() : "kept as " + aside.string()));
}

}  // namespace vantor
