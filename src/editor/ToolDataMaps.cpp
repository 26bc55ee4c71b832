/*
 * Sends the map requests through ServerProcess and keeps the replies in the shared cache. List
 * replies end in responseMaps(), which merges them into listMapData by id before the caller's
 * completion runs, so that completion finds the new maps there. The other requests either fill in
 * one cached map or drop the result. The completions that store something hold `this`, so this
 * object has to outlive the requests on their way.
 */
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "common/MapProtocol.h"
#include "editor/ServerProcess.h"
#include "editor/ToolData.h"
#include "shell/Debug.h"

namespace vantor {
namespace {

// Accepts an empty `Done`, so callers need not pass one.
ServerProcess::Completion ignoringResult(ToolData::Done complete) {
    return [complete = std::move(complete)](const nlohmann::json&) {
        if (complete) complete();
    };
}

ServerProcess& serverOf(const ToolData& tools) {
    return ServerProcess::instance(tools.engine());
}

}  // namespace

ResponseStageData* ToolData::findMap(int id) {
    return listMapData.find(id);
}

void ToolData::clearMapList() {
    selectedGridMap.reset();
    selectedMapId = 0;
    isScrollviewInit = false;
    listMapData.clear();
    nextLoadMapPageIndex = 1;
    isPastLastPage = false;
}

void ToolData::sendUploadMap(std::string title, std::string user_id, std::string_view mapData,
                             Done complete) {
    serverOf(*this).sendUploadPlayerMap(std::move(title), std::move(user_id), protocol::mapToWire(mapData),
                                        ignoringResult(std::move(complete)));
}

void ToolData::sendLoadMapListByIndex(int index, const Done& complete) {
    serverOf(*this).LoadMapListByIndex(index, [this, complete](const nlohmann::json& result) {
        // Both fields change before the completion runs, so it already sees the next page number.
        // An empty array still advances the number and marks the end; a reply without a list
        // leaves the number alone.
        if (result.is_array()) ++nextLoadMapPageIndex;
        isPastLastPage = result.is_array() && result.empty();
        responseMaps(result, complete);
    });
}

// Unlike the list of all maps, this one and the lists below leave the page number and the end mark
// alone.
void ToolData::sendLoadMapListByMe(std::string_view id, const Done& complete) {
    serverOf(*this).sendLoadMapListByMe(id, storing(complete));
}

void ToolData::sendLoadMapListBySearch(std::string_view inputText, int index, const Done& complete) {
    serverOf(*this).sendLoadMapListBySearch(inputText, index, storing(complete));
}

void ToolData::sendLoadMapListByNew(int index, const Done& complete) {
    serverOf(*this).sendLoadMapByNew(index, storing(complete));
}

void ToolData::sendLoadMapListByRandom(int index, const Done& complete) {
    serverOf(*this).sendLoadMapByRandom(index, storing(complete));
}

void ToolData::sendLoadMapListByRating(int index, const Done& complete) {
    serverOf(*this).sendLoadMapByRating(index, storing(complete));
}

void ToolData::sendLoadMapListByLike(int index, const Done& complete) {
    serverOf(*this).sendLoadMapByLike(index, storing(complete));
}

void ToolData::sendLoadMapListByPlaycount(int index, const Done& complete) {
    serverOf(*this).sendLoadMapByPlaycount(index, storing(complete));
}

void ToolData::sendLoadMapData(int index, const std::function<void(const ResponseStageData&)>& complete) {
    serverOf(*this).sendLoadMapData(index, [this, index, complete](const nlohmann::json& result) {
        // Looked up only now, by map id, because the cache may have changed or been cleared since
        // the request was sent. The exception reaches the player as the alert of ServerProcess.
        ResponseStageData* entry = findMap(index);
        if (!entry) throw std::runtime_error("A map arrived that is no longer listed");
        entry->setMapData(result);
        if (complete) complete(*entry);
    });
}

void ToolData::sendReportMap(int mapId, Done complete) {
    serverOf(*this).sendReportMap(mapId, ignoringResult(std::move(complete)));
}

void ToolData::sendRecommendMap(int mapId, Done complete) {
    serverOf(*this).sendRecommendMap(mapId, ignoringResult(std::move(complete)));
}

void ToolData::sendPlayMap(int mapId, Done complete) {
    serverOf(*this).sendPlayMap(mapId, ignoringResult(std::move(complete)));
}

ServerProcess::Completion ToolData::storing(const Done& complete) {
    return [this, complete](const nlohmann::json& result) { responseMaps(result, complete); };
}

// A map already cached is updated in place and keeps its position; a new one is added. An id that
// comes twice in one reply therefore makes one entry.
void ToolData::responseMaps(const nlohmann::json& data, const Done& complete) {
    if (data.is_array()) {
        for (const auto& entry : data) {
            if (!entry.is_object()) continue;
            ResponseStageData record;
            record.setJsonData(entry);
            if (ResponseStageData* cached = findMap(record.id)) {
                cached->setJsonData(entry);
            } else {
                listMapData.add(std::move(record));
            }
        }
    } else {
        // A null result comes here too. The completion still runs, so the caller is not left
        // waiting.
        Debug::LogError("responseMaps: the reply holds no list");
    }
    if (complete) complete();
}

}  // namespace vantor
