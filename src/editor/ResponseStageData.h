#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace vantor {

/// One shared map, as the server lists it.
struct ResponseStageData {
    int id = 0;
    /// Stands for the author.
    std::string user_id;
    std::string title;
    int play_count = 0;
    int recommend_count = 0;
    std::string created_date;
    /// The stage text; empty until it has been loaded.
    std::string csv;

    /// Takes everything but the stage text from an entry of a list.
    void setJsonData(const nlohmann::json& entry);
    /// Throws when the payload holds no stage text.
    void setMapData(const nlohmann::json& payload);
};

}  // namespace vantor
