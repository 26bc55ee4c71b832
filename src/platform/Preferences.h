#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vantor {

class Engine;

/// A key-value store, kept as one flat JSON object: `engine.get<Preferences>()`.
///
/// Each save leaves a copy beside the file. A file that turns out damaged is set aside under another name,
/// and that copy takes its place.
class Preferences {
public:
    /// Opens "preferences.json" in the device's data folder.
    explicit Preferences(Engine& engine);
    explicit Preferences(std::filesystem::path file);
    /// Saves.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// The fallback also stands in for a value of another type.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// For a text that has a format of its own. One that `isSound` rejects is set aside, and replaced by the
    /// last good one. Empty when there is none.
    std::string getSoundString(std::string_view key, const std::function<bool(const std::string&)>& isSound);
    bool has(std::string_view key) const { return values_.contains(key); }

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void remove(std::string_view key);
    void clear();

    /// Puts the changes on disk before it returns. A failure is logged and keeps the old file, and the next
    /// save tries again.
    bool save();
    /// The changes are not on disk: the last save that had some to write failed.
    bool lastSaveFailed() const { return lastSaveFailed_; }

protected:
    /// Turns the JSON text into the content of the file, and back. None is a failure.
    using Coding = std::function<std::optional<std::string>(std::string_view)>;

    Preferences(std::filesystem::path file, Coding encode, Coding decode);

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    void set(std::string_view key, Value value);
    std::optional<Values> read(const std::filesystem::path& file) const;
    std::filesystem::path spareFile() const;
    /// Keeps the damaged file under another name. Where there is no room for that, the spare takes its place,
    /// so it has to be read first.
    void setAside() const;
    /// A second name for the file where the folder allows one, else a copy.
    void keepSpare() const;

    std::filesystem::path file_;
    Coding encode_;
    Coding decode_;
    Values values_;
    bool hasChanged_ = false;
    bool lastSaveFailed_ = false;
};

}  // namespace vantor
