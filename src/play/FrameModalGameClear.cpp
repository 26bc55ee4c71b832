/*
 * Plays out the result of a cleared stage. OnEnter puts the earlier stars in place and starts one
 * delayed flight per new star, and each landing adds that star's coins to the running total. A
 * press on a button cuts this short through clearTweens, which shows the final stars and sum at
 * once. A click then runs delayButton, which asks for an ad, waits and calls one of the three
 * actions given to setData. Those actions must be set before a button or Escape can use them. The
 * coins shown here are only a display; newStarsReward is also what the paying code asks for the
 * amount.
 */
#include "play/FrameModalGameClear.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetTweens.h"
#include "gameplay/MgrGamePlay.h"
#include "platform/Device.h"
#include "services/MgrAdmob.h"
#include "services/MgrNative.h"
#include "shell/GameDefine.h"

namespace vantor {
namespace {

constexpr int starCount = GameDefine::STAGE_MAX_START_COUNT;
constexpr float starSpacing = 165;
/// Where a new star sets out, from its place.
constexpr Vec2 throwOffset{-185, -600};
constexpr Seconds flightTime = 0.2s;
constexpr Seconds buttonDelay = 0.4s;

Vec2 placeOfStar(int index) {
    // Index 1 is the centre, so indices 0, 1 and 2 stand at x = -165, 0 and 165.
    return {starSpacing * static_cast<float>(index - 1), 0};
}

int starsTaken(const MgrGamePlay& game) {
    return std::min(game.gainStarCount, starCount);
}

}  // namespace

std::int64_t newStarsReward(const MgrGamePlay& game) {
    std::int64_t coins = 0;
    // With 1 star before and 3 now, this adds the rewards of indices 1 and 2. A result no better
    // than the earlier one skips the loop and gives 0.
    for (int i = game.prevStartCount; i < starsTaken(game); ++i) coins += game.getGameClearReward(i);
    return coins;
}

FrameModalGameClear::FrameModalGameClear() {
    offer("onPressButton", &FrameModalGameClear::onPressButton);
    offer("onClickButton", &FrameModalGameClear::onClickButton);
}

void FrameModalGameClear::OnInit(RootBase& root) {
    FrameBase::OnInit(root);
    for (int i = 0; i < starCount; ++i) {
        partOfStar("label_star_gold", i)
            .at<Label>()
            .setText(std::to_string(gamePlay().getGameClearReward(i)));
    }
}

void FrameModalGameClear::OnEnter() {
    FrameBase::OnEnter();
    ignoreButton = false;
    tweens.clear();
    totalRewardCoin = 0;
    showReward(0);

    auto& share = node().at<Button>("button_share");
    share.node().setActive(!engine().get<Device>().isDesktop());
    share.setUsable(MgrNative::instance(engine()).canShare());

    // landStar counts on from here, so the first star to land is the first one the player did not
    // have.
    rewardIndex = gamePlay().prevStartCount;
    showStars(rewardIndex);
    for (int i = 0; i < starCount; ++i) partOfStar("effect_game_clear_star", i).setActive(false);
    for (int i = rewardIndex; i < starsTaken(gamePlay()); ++i) throwStar(i);
}

void FrameModalGameClear::Escape() {
    playFX("sn1");
    callback0();
    detach();
    MgrAdmob::instance(engine()).showInterstitial();
}

void FrameModalGameClear::setData(Action _callback0, Action _callback1, Action _callback2) {
    callback0 = std::move(_callback0);
    callback1 = std::move(_callback1);
    callback2 = std::move(_callback2);
}

void FrameModalGameClear::throwStar(int index) {
    Node& star = partOfStar("sprite_star", index);
    star.setActive(true);
    star.setPosition(placeOfStar(index) + throwOffset);
    TweenPosition& flight = TweenPosition::begin(star, flightTime, placeOfStar(index));
    flight.ease = Ease::In;
    // The flights already queued set the delay: 0 s, 0.2 s, 0.4 s. Each star therefore leaves as
    // the one before it lands, and landStar can rely on index order.
    flight.delay = flightTime * static_cast<double>(tweens.size());
    flight.onFinished = [this] { landStar(); };
    tweens.push_back(&flight);
}

void FrameModalGameClear::landStar() {
    playFX("sn10");
    partOfStar("effect_game_clear_star", rewardIndex).setActive(true);
    node().at<TweenScale>("panel_result/sprite_gold_icon").play();
    totalRewardCoin += gamePlay().getGameClearReward(rewardIndex++);
    showReward(totalRewardCoin);
}

void FrameModalGameClear::clearTweens() {
    for (TweenPosition* flight : tweens) flight->setEnabled(false);
    tweens.clear();
    // The larger count keeps stars from an earlier, better clear: 3 before and 1 now still shows
    // 3.
    showStars(std::max(gamePlay().prevStartCount, gamePlay().gainStarCount));
    showReward(newStarsReward(gamePlay()));
}

void FrameModalGameClear::showStars(int count) {
    for (int i = 0; i < starCount; ++i) {
        Node& star = partOfStar("sprite_star", i);
        star.setActive(i < count);
        star.setPosition(placeOfStar(i));
    }
}

void FrameModalGameClear::showReward(std::int64_t coins) {
    node().at<Label>("panel_result/label_reward").setText(std::to_string(coins));
}

Routine FrameModalGameClear::delayButton(Node& obj) {
    // The flag is cleared by the press it swallows, so it blocks one press and not the button for
    // good.
    if (std::exchange(ignoreButton, false)) co_return;
    const std::string& name = obj.name();
    if (name == "button_share") {
        playFX("sn1");
        MgrNative::instance(engine()).showShareVia();
    }
    if (name != "button_menu" && name != "button_retry" && name != "button_next") co_return;

    playFX("sn1");
    ignoreButton = true;
    MgrAdmob& ads = MgrAdmob::instance(engine());
    ads.showInterstitial();
    // Game time stands still for as long as an ad shows.
    co_await gameTime(buttonDelay);
    if (name == "button_menu") callback0();
    if (name == "button_retry") callback1();
    if (name == "button_next") callback2();
    detach();
    // Menu and retry ask for an ad again after the dialog is gone; next goes straight on.
    if (name != "button_next") ads.showInterstitial();
}

Node& FrameModalGameClear::partOfStar(std::string_view name, int index) const {
    return node().at(fmt::format("panel_result/{}_{}", name, index));
}

}  // namespace vantor
