/*
 * Hands the gameplay component classes to `Templates`, all in one place. The numbered classes
 * follow the same pattern as the paths "Prefabs/gamePlay/GamePlayObject_N", from which
 * `MgrGamePlay::createGamePlayObject` instantiates the objects of a stage. That method then looks
 * up a `GamePlayObject` on the new node, so class, template and kind number belong together.
 */
#include "gameplay/GameplayComponents.h"

#include "engine/Templates.h"
#include "gameplay/GamePlayItem.h"
#include "gameplay/VantorNew.h"
#include "gameplay/objects/ArrowPads.h"
#include "gameplay/objects/Blocks.h"
#include "gameplay/objects/ElectricBlocks.h"
#include "gameplay/objects/Enemies.h"
#include "gameplay/objects/FlickerBlock.h"
#include "gameplay/objects/Launchers.h"
#include "gameplay/objects/Lines.h"
#include "gameplay/objects/Magnets.h"
#include "gameplay/objects/Mine.h"
#include "gameplay/objects/MovingPlatforms.h"
#include "gameplay/objects/Portals.h"
#include "gameplay/objects/SaveBlock.h"
#include "gameplay/objects/StepMovers.h"
#include "gameplay/objects/SwitchStars.h"
#include "gameplay/objects/SwitchWalls.h"

namespace vantor {

// A new component needs its header included above as well as its name in one of these calls.
void addGameplayComponents(Templates& templates) {
    templates.add<VantorNew>();
    templates.add<GamePlayItem>();
    // From here on the numbers cover 3, 4, 6 to 56 and 201. They are not in order (51 comes after
    // 55, for instance), so search the whole list before adding one.
    templates.add<GamePlayObject_3, GamePlayObject_4, GamePlayObject_6, GamePlayObject_7>();
    templates.add<GamePlayObject_19, GamePlayObject_201>();
    templates.add<GamePlayObject_8, GamePlayObject_9, GamePlayObject_15, GamePlayObject_16>();
    templates.add<GamePlayObject_11, GamePlayObject_12, GamePlayObject_17, GamePlayObject_18>();
    templates.add<GamePlayObject_10, GamePlayObject_13, GamePlayObject_14>();
    templates.add<GamePlayObject_20, GamePlayObject_21, GamePlayObject_22>();
    templates.add<GamePlayObject_23, GamePlayObject_24, GamePlayObject_25, GamePlayObject_26>();
    templates.add<GamePlayObject_27, GamePlayObject_28, GamePlayObject_29, GamePlayObject_30>();
    templates.add<GamePlayObject_31, GamePlayObject_32, GamePlayObject_33, GamePlayObject_34>();
    templates.add<GamePlayObject_35, GamePlayObject_36, GamePlayObject_37, GamePlayObject_38>();
    templates.add<GamePlayObject_39, GamePlayObject_40, GamePlayObject_41, GamePlayObject_42>();
    templates.add<GamePlayObject_43, GamePlayObject_44, GamePlayObject_45, GamePlayObject_46>();
    templates.add<GamePlayObject_47, GamePlayObject_48, GamePlayObject_49, GamePlayObject_50>();
    templates.add<GamePlayObject_52, GamePlayObject_53, GamePlayObject_54, GamePlayObject_55>();
    templates.add<GamePlayObject_51, GamePlayObject_56>();
    templates.add<GamePlayLineObject>();
}

}  // namespace vantor
