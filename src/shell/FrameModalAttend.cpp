/*
 * Each time the dialog is entered, it redraws every card of the attendance cycle from the player's
 * day index. Its button plays a sound and detaches.
 */
#include "shell/FrameModalAttend.h"

#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "services/ShopTables.h"
#include "shell/UserData.h"

namespace vantor {

FrameModalAttend::FrameModalAttend() {
    offer("onClickOk", &FrameModalAttend::onClickOk);
}

void FrameModalAttend::OnEnter() {
    FrameBase::OnEnter();
    // The remainder folds the index into the cycle: with seven days, index 9 gives day 2, so days
    // 0 to 2 are checked.
    const int today = userData().getAttendDayIndex() % ATTEND_DATA::ALL_DAY;
    const Node& contents = node().at("contents");
    for (int day = 0; day < ATTEND_DATA::ALL_DAY; ++day) {
        const std::string number = std::to_string(day);
        const Node& card = contents.at("day_" + number);
        card.at<Label>("label_reward").setText(std::to_string(ATTEND_DATA::ATTEND_REWARD[day]));
        card.at("sprite_today").setActive(day == today);
        contents.at("sprite_check_" + number).setActive(day <= today);
    }
}

void FrameModalAttend::onClickOk() {
    playFX("sn1");
    detach();
}

}  // namespace vantor
