/*
 * Registers the component types of the map editor and the player map list with the given
 * Templates, one add call for each type. It keeps no state, so the caller alone decides when this
 * happens.
 */
#include "editor/EditorComponents.h"

#include "editor/FrameMainGameTool.h"
#include "editor/FrameMainPlayerMaps.h"
#include "editor/GameToolObject.h"
#include "editor/GridGuide.h"
#include "editor/PlayerMapList.h"
#include "editor/StageFileListItem.h"
#include "editor/ToolButtonGroup.h"
#include "engine/Templates.h"

namespace vantor {

void addEditorComponents(Templates& templates) {
    templates.add<FrameMainGameTool>();
    templates.add<FrameMainPlayerMaps>();
    templates.add<GameToolObject>();
    templates.add<GridGuide>();
    templates.add<PlayerMapScrollView>();
    templates.add<PlayMapListItem>();
    templates.add<StageFileListItem>();
    templates.add<ToolButtonGroup>();
}

}  // namespace vantor
