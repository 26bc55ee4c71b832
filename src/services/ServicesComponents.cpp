/*
 * Adds the component types of the services to the given Templates in one call: the service
 * dialogs, the GDPR controller, the interstitial screen and the remote list.
 */
#include "services/ServicesComponents.h"

#include "engine/Templates.h"
#include "platform/Ads.h"
#include "services/GDPRController.h"
#include "services/RemoteList.h"
#include "services/ServiceScreens.h"

namespace vantor {

void addServicesComponents(Templates& templates) {
    templates.add<FrameModalAchievements>();
    templates.add<FrameModalLeaderboards>();
    templates.add<FrameModalWaitingRoom>();
    templates.add<GDPRController>();
    templates.add<InterstitialScreen>();
    templates.add<RemoteList>();
}

}  // namespace vantor
