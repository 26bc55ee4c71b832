/*
 * Fills one shared map from server JSON in two steps, first the list entry and later its stage
 * text.
 */
#include "editor/ResponseStageData.h"

#include <stdexcept>

#include "common/MapProtocol.h"
#include "editor/JsonFields.h"

namespace vantor {

void ResponseStageData::setJsonData(const nlohmann::json& entry) {
    id = intField(entry, "id");
    user_id = textField(entry, "user_id");
    title = textField(entry, "title");
    play_count = intField(entry, "play_count");
    recommend_count = intField(entry, "recommend_count");
    created_date = textField(entry, "created_date");
}

void ResponseStageData::setMapData(const nlohmann::json& payload) {
    const std::string data = textField(payload, "data");
    // Thrown before csv is assigned, so a reply without text leaves it as it was, and an empty csv
    // still means not loaded.
    if (data.empty()) throw std::runtime_error("The map server sent a map without its text");
    csv = protocol::mapFromWire(data);
}

}  // namespace vantor
