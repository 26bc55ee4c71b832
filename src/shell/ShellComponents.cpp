/*
 * Registers the shell's component classes with the template store, one call for each class. The
 * class is passed as a template argument, which is why the header of each one is included here.
 */
#include "shell/ShellComponents.h"

#include "engine/Templates.h"
#include "shell/FrameMainLobby.h"
#include "shell/FrameModalAlert.h"
#include "shell/FrameModalAttend.h"
#include "shell/FrameModalGameExit.h"
#include "shell/FrameModalInput.h"
#include "shell/FrameModalReward.h"
#include "shell/FrameModalShop.h"
#include "shell/PromotionDialogs.h"
#include "shell/RootEntry.h"
#include "shell/RootGame.h"
#include "shell/SmallComponents.h"
#include "shell/StagePages.h"

namespace vantor {

void addShellComponents(Templates& templates) {
    // EffectWatcher has no line because it is abstract; its two concrete subclasses are added
    // instead. The lines are in alphabetical order, which makes a missing or doubled class easy to
    // spot.
    templates.add<EffectDestroy>();
    templates.add<FixPosition>();
    templates.add<FrameMainLobby>();
    templates.add<FrameModalAlert>();
    templates.add<FrameModalAttend>();
    templates.add<FrameModalCrossGame>();
    templates.add<FrameModalGameExit>();
    templates.add<FrameModalInput>();
    templates.add<FrameModalMoreGames>();
    templates.add<FrameModalReward>();
    templates.add<FrameModalShop>();
    templates.add<LoadingObject>();
    templates.add<MyTweenRotation>();
    templates.add<PanelMoreGames>();
    templates.add<ParticleEffectDestroyer>();
    templates.add<PlayController>();
    templates.add<RootEntry>();
    templates.add<RootGame>();
    templates.add<StageGroupListItem>();
    templates.add<StageListItem>();
}

}  // namespace vantor
