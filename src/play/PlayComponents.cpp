/*
 * Registers the five frames of the play screens with the engine's templates. A new frame of this
 * folder needs its own line here as well as its include.
 */
#include "play/PlayComponents.h"

#include "engine/Templates.h"
#include "play/FrameMainGamePlay.h"
#include "play/FrameModalGameAlert.h"
#include "play/FrameModalGameClear.h"
#include "play/FrameModalGameMultiResult.h"
#include "play/FrameModalGamePause.h"

namespace vantor {

void addPlayComponents(Templates& templates) {
    templates.add<FrameMainGamePlay>();
    templates.add<FrameModalGameAlert>();
    templates.add<FrameModalGameClear>();
    templates.add<FrameModalGameMultiResult>();
    templates.add<FrameModalGamePause>();
}

}  // namespace vantor
