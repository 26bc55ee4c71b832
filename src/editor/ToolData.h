#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/GridMapData.h"
#include "editor/MapCache.h"
#include "shell/GameComponent.h"

namespace vantor {

struct GameToolObject;

enum class TOOL_TYPE { NONE, DEVELOPENT, PLAYER };

/// How an object's sub-kind shows in the editor.
enum class SequenceType {
    None,
    Variant,  ///< Each sub-kind has a sprite of its own.
    Switch,   ///< The sub-kind is twice the group, plus 1 for on.
    Wall,     ///< The sub-kind is the group.
    Counted,  ///< A number on the object, which taps raise.
};

/// What the palette knows of one kind.
struct ToolGridObjectInfo {
    int type = 0;
    int subType = 0;
    /// How many the grid may hold; 0 for any number.
    int maxCount = 0;
    std::string spriteName;
    SequenceType sequenceType = SequenceType::None;

    /// The sprite that shows this sub-kind in a preview.
    std::string previewSprite(int subKind) const;
    /// In the editor the flyers also show which way they go.
    std::string editorSprite(int subKind) const;
};

/// The state of the editor and of the shared maps, which outlasts their screens.
class ToolData : public GameComponent {
public:
    using Done = std::function<void()>;

    static ToolData& instance(Engine& engine);

    // The editor

    /// `DEVELOPENT` with the developer setting.
    TOOL_TYPE currentToolType = TOOL_TYPE::PLAYER;
    /// By column, then row. No column is empty.
    std::map<int, std::map<int, GameToolObject*>> objectGrid;
    /// The same objects, oldest first.
    std::vector<GameToolObject*> objectHistory;
    /// The palette, by kind.
    std::map<int, ToolGridObjectInfo> gridObjectInfoList;
    /// The grid as it stands was cleared in a test play.
    bool canUploadMap = false;

    /// Fills the palette, once.
    void Initialize();
    bool isDeveloper() const { return currentToolType == TOOL_TYPE::DEVELOPENT; }
    /// Null for a kind that the palette lacks.
    const ToolGridObjectInfo* findInfo(int type) const;
    int getObjectCount(int type) const;

    // The shared maps

    /// The maps listed so far, in the order in which their ids first arrived.
    MapCache listMapData;
    /// The next page of the list of all maps.
    int nextLoadMapPageIndex = 1;
    /// That list has answered with an empty page.
    bool isPastLastPage = false;
    /// The browser has handed the cache to its list view.
    bool isScrollviewInit = false;
    /// The browser shows the player's own maps.
    bool isMyMap = false;
    /// The map in the preview.
    std::optional<GridMapData> selectedGridMap;
    int selectedMapId = 0;
    std::vector<Node*> listPreviewMapObject;

    /// Null when that map is not cached. The next list reply may move it.
    ResponseStageData* findMap(int id);
    /// Forgets the cache and the selection, and starts again at page 1.
    void clearMapList();

    // A completion may be empty, and runs only on success: `ServerProcess` reports the failures.

    void sendUploadMap(std::string title, std::string user_id, std::string_view mapData, Done complete);
    void sendLoadMapListByIndex(int index, const Done& complete);
    void sendLoadMapListByMe(std::string_view id, const Done& complete);
    void sendLoadMapListBySearch(std::string_view inputText, int index, const Done& complete);
    void sendLoadMapListByNew(int index, const Done& complete);
    void sendLoadMapListByRandom(int index, const Done& complete);
    void sendLoadMapListByRating(int index, const Done& complete);
    void sendLoadMapListByLike(int index, const Done& complete);
    void sendLoadMapListByPlaycount(int index, const Done& complete);
    /// Loads the stage text of the cached map with that id.
    void sendLoadMapData(int index, const std::function<void(const ResponseStageData&)>& complete);
    void sendReportMap(int mapId, Done complete);
    void sendRecommendMap(int mapId, Done complete = {});
    void sendPlayMap(int mapId, Done complete = {});

private:
    void awake() override;
    /// A completion that stores a list, and then calls `complete`.
    std::function<void(const nlohmann::json&)> storing(const Done& complete);
    void responseMaps(const nlohmann::json& data, const Done& complete);
};

}  // namespace vantor
