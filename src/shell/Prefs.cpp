/*
 * Translates enum keys to entry names and passes reads and writes to a SecurePreferences store.
 * Initialize fetches that store, and the accessors use the pointer unchecked, so it must run
 * before them.
 */
#include "shell/Prefs.h"

#include <array>

#include "engine/Engine.h"
#include "platform/SecurePreferences.h"

namespace vantor {
namespace {

// The array follows the order of PrefsKeys; a value past its end makes at() throw.
std::string_view nameOf(PrefsKeys key) {
    constexpr std::array names{"UUID", "CSUUID", "Size"};
    return names.at(static_cast<std::size_t>(key));
}

}  // namespace

Prefs& Prefs::instance(Engine& engine) {
    return engine.get<Prefs>();
}

void Prefs::Initialize() {
    if (init) return;
    store_ = &engine_.get<SecurePreferences>();
    init = true;
}

int Prefs::GetInt(PrefsKeys key, int fallback) const {
    return store_->getInt(nameOf(key), fallback);
}

float Prefs::GetFloat(PrefsKeys key, float fallback) const {
    return store_->getFloat(nameOf(key), fallback);
}

std::string Prefs::GetString(PrefsKeys key, std::string_view fallback) const {
    return store_->getString(nameOf(key), fallback);
}

// Booleans are kept as text, and an empty string counts as no entry. With nothing stored and a
// fallback of true, "True" is written and returned; a later call with false still gives true.
bool Prefs::GetBoolean(PrefsKeys key, bool fallback) {
    if (GetString(key).empty()) SetBoolean(key, fallback);
    return GetString(key) == "True";
}

void Prefs::SetInt(PrefsKeys key, int value) {
    store_->setInt(nameOf(key), value);
}

void Prefs::SetFloat(PrefsKeys key, float value) {
    store_->setFloat(nameOf(key), value);
}

void Prefs::SetString(PrefsKeys key, std::string_view value) {
    store_->setString(nameOf(key), value);
}

void Prefs::Delete(PrefsKeys key) {
    store_->remove(nameOf(key));
}

}  // namespace vantor
