/*
 * Turns the player's record into JSON text and back, and keeps that text under one key of the
 * preferences. `load` hands `fromJson` to the preferences as the test for a sound text, then
 * parses the text it gets with the same function. The `read` functions throw `DamagedRecord` at
 * the first bad value, which `fromJson` turns into an empty result. Both directions share
 * `forEachMember`, so a member listed there is written and read under the same name.
 */
#include "shell/UserPlayData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "common/Text.h"
#include "engine/Engine.h"
#include "platform/Preferences.h"

namespace vantor {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view recordKey = "user_play_data";
constexpr const char* rewardDueKey = "reward_due";

struct DamagedRecord : std::exception {};

/// Visits every member but `stages`, in the order of the JSON text.
void forEachMember(auto& record, auto visit) {
    visit("review", record.review);
    visit("coin", record.coin);
    visit("lastClearStageIndex", record.lastClearStageIndex);
    visit("itemCount", record.itemCount);
    visit("win", record.win);
    visit("lose", record.lose);
    visit("draw", record.draw);
    visit("make", record.make);
    visit("p_u_c", record.p_u_c);
    visit("sound", record.sound);
    visit("at_d", record.at_d);
    visit("at_t", record.at_t);
    visit("s_idx", record.s_idx);
}

Json written(std::int64_t number) {
    return std::to_string(number);
}

Json written(const std::array<int, 3>& numbers) {
    Json list;
    for (int number : numbers) list.push_back(written(number));
    return list;
}

template <std::integral Number>
void read(const Json& json, Number& member) {
    const auto number = json.is_string() ? parseInt64(json.get_ref<const std::string&>()) : std::nullopt;
    // A bare JSON number counts as damage, and so does text beyond the member's range, such as
    // "3000000000" for an `int`.
    if (!number || !std::in_range<Number>(*number)) throw DamagedRecord();
    member = static_cast<Number>(*number);
}

void read(const Json& json, std::array<int, 3>& member) {
    if (!json.is_array()) throw DamagedRecord();
    // A shorter list leaves the later defaults in place: one entry "5" gives 5, 2, 0. Extra
    // entries are ignored.
    for (std::size_t i = 0; i < std::min(json.size(), member.size()); ++i) read(json[i], member[i]);
}

void readStages(const Json& keys, const Json& values, UserPlayData& record) {
    if (!keys.is_array() || !values.is_array()) throw DamagedRecord();
    // Keys and values pair up by position, and a surplus in either list is ignored. A repeated key
    // overwrites its earlier value.
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
        int stageIndex = 0;
        read(keys[i], stageIndex);
        read(values[i], record.stageEntry(stageIndex));
    }
}

}  // namespace

UserPlayData UserPlayData::load(Engine& engine) {
    const auto isSound = [](const std::string& text) { return fromJson(text).has_value(); };
    return fromJson(engine.get<Preferences>().getSoundString(recordKey, isSound)).value_or(UserPlayData());
}

void UserPlayData::save(Engine& engine, const UserPlayData& data) {
    auto& preferences = engine.get<Preferences>();
    preferences.setString(recordKey, data.toJson());
    preferences.save();
}

std::optional<UserPlayData> UserPlayData::fromJson(std::string_view text) try {
    UserPlayData record;
    // No text at all is a new player's record, not a damaged one.
    if (text.empty()) return record;
    // With exceptions off, a syntax error gives a discarded value, which the object test below
    // turns away.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;

    readStages(json.value("_keys", Json::array()), json.value("_values", Json::array()), record);
    forEachMember(record, [&](const char* name, auto& member) {
        if (json.contains(name)) read(json[name], member);
    });
    if (json.contains(rewardDueKey)) read(json[rewardDueKey], record.rewardDue);
    return record;
} catch (const DamagedRecord&) {
    return std::nullopt;
}

std::string UserPlayData::toJson() const {
    Json json{{"_keys", Json::array()}, {"_values", Json::array()}};
    for (const auto& [stageIndex, state] : stages) {
        json["_keys"].push_back(written(stageIndex));
        json["_values"].push_back(written(state));
    }
    forEachMember(*this, [&](const char* name, const auto& member) { json[name] = written(member); });
    if (rewardDue != 0) json[rewardDueKey] = written(rewardDue);
    return json.dump();
}

int& UserPlayData::stageEntry(int stageIndex) {
    const auto found = std::ranges::find(stages, stageIndex, &std::pair<int, int>::first);
    // The reference points into the vector, so use it before another stage is added, which may
    // move the entries.
    return found != stages.end() ? found->second : stages.emplace_back(stageIndex, 0).second;
}

}  // namespace vantor
