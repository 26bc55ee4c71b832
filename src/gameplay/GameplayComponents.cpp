#include "gameplay/GameplayComponents.h"

#include "engine/Templates.h"
#include "gameplay/GamePlayItem.h"
#include "gameplay/VantorNew.h"
#include "gameplay/objects/Blocks.h"

namespace vantor {

void addGameplayComponents(Templates& templates) {
    templates.add<VantorNew>();
    templates.add<GamePlayItem>();
    templates.add<GamePlayObject_3, GamePlayObject_4, GamePlayObject_6, GamePlayObject_7>();
    templates.add<GamePlayObject_19, GamePlayObject_201>();
}

}  // namespace vantor
