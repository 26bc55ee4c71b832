#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vantor {

class Engine;
class SecurePreferences;

/// An entry is stored under its enumerator's name.
enum class PrefsKeys { UUID, CSUUID, Size };

/// The encrypted preference store, by typed keys.
class Prefs {
public:
    static Prefs& instance(Engine& engine);
    explicit Prefs(Engine& engine) : engine_(engine) {}

    /// Opens the store with the key of the settings. It comes before all else.
    void Initialize();

    int GetInt(PrefsKeys key, int fallback = 0) const;
    float GetFloat(PrefsKeys key, float fallback = 0) const;
    std::string GetString(PrefsKeys key, std::string_view fallback = {}) const;
    /// Stores the fallback when there is no entry.
    bool GetBoolean(PrefsKeys key, bool fallback);

    void SetInt(PrefsKeys key, int value);
    void SetFloat(PrefsKeys key, float value);
    void SetString(PrefsKeys key, std::string_view value);
    void SetBoolean(PrefsKeys key, bool value) { SetString(key, value ? "True" : "False"); }
    void Delete(PrefsKeys key);

    int GetClientDataVersion(PrefsKeys key) const { return GetInt(key); }
    void SetClientDataVersion(PrefsKeys key, int version) { SetInt(key, version); }

    std::map<int, int> unitShowed;
    std::map<int, int> skillShowed;

private:
    Engine& engine_;
    SecurePreferences* store_ = nullptr;
    bool init = false;
};

}  // namespace vantor
