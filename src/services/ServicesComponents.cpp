#include "services/ServicesComponents.h"

#include "engine/Templates.h"
#include "services/RemoteList.h"
#include "services/ServiceScreens.h"

namespace vantor {

void addServicesComponents(Templates& templates) {
    templates.add<FrameModalAchievements>();
    templates.add<FrameModalLeaderboards>();
    templates.add<FrameModalWaitingRoom>();
    templates.add<RemoteList>();
}

}  // namespace vantor
