/*
 * Turns the events of a match into packets for the opponent, and the opponent's packets into
 * changes of the match here. Each outgoing call fills its own packet and passes it to send. An
 * incoming message is offered to one packet reader after another, and the first whose tag and
 * contents fit decides what happens: the opponent's ball or data is updated, the stage is settled,
 * or the match gets its result.
 */
#include "common/Text.h"
#include "engine/Engine.h"
#include "gameplay/MgrGamePlay.h"
#include "services/AndroidGameService.h"
#include "services/MgrGPG.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

/// In world units, and far beyond any stage.
constexpr float farthest = 1e4f;

// Used on the way out and on the way in, so the stored country holds only ASCII whatever the
// opponent sent: a byte of 0xE9 becomes '?'.
char toAscii(char32_t character) {
    return character < 0x80 ? static_cast<char>(character) : '?';
}

}  // namespace

void AndroidGameService::send(std::span<const std::uint8_t> message, bool isReliable) {
    platform().sendToAll(isReliable, message);
}

void AndroidGameService::BroadCastLoadingComplete() {
    send(mLoadingComplete.write());
}

void AndroidGameService::BroadCastFirstStartPosition(float x, float y) {
    send(mFirstStart.write(x, y));
}

void AndroidGameService::BroadCastCheckMaster(float time, int lastClearStage) {
    send(mCheckMaster.write(time, lastClearStage));
}

// Sent unreliably, since each position replaces the one before and a lost one needs no repeat.
void AndroidGameService::BroadCastPosition(float posX, float posY) {
    send(mPosPacket.write(posX, posY), false);
}

void AndroidGameService::BroadCastCountry() {
    const std::u32string country = decodeUtf8(mInstance.userData().mLocale) + U"??";
    send(mCountryPacket.write(toAscii(country[0]), toAscii(country[1])));
}

void AndroidGameService::BroadCastWinCount(int win, int lose) {
    send(mWinLosePacket.write(win, lose));
}

void AndroidGameService::BroadCastEnd(float fPlayTime) {
    send(mEndPacket.write(fPlayTime));
}

void AndroidGameService::BroadCastMapInfo(float time, int index) {
    send(mMapInfoPacket.write(time, index));
}

void AndroidGameService::OnRealTimeMessageReceived(bool /*isReliable*/, const std::string& senderId,
                                                   std::span<const std::uint8_t> data) {
    const std::optional<Participant> self = platform().self();
    // Stands before the time stamp below, so that a stranger's message does not count as a sign of
    // life from the opponent.
    if (mRoomState != RoomState::Playing || !self || senderId != opponentId_) return;
    opponentHeardAt_ = mInstance.clock().now();

    MgrGamePlay& game = mInstance.gamePlay();
    float time = 0;
    if (Vec2 position; mPosPacket.read(data, position.x, position.y)) {
        moveOtherBall(position);
    } else if (Vec2 start; mFirstStart.read(data, start.x, start.y)) {
        firstXOther = start.x;
        firstYOther = start.y;
    } else if (std::uint8_t first, second; mCountryPacket.read(data, first, second)) {
        game.otherPlayerCountry = {toAscii(first), toAscii(second)};
    } else if (int win, lose; mWinLosePacket.read(data, win, lose)) {
        game.otherPlayerWin = win;
        game.otherPlayerLose = lose;
    } else if (int lastClearStage; mCheckMaster.read(data, time, lastClearStage)) {
        // The later request picks: with 12.5 here and 10 from the opponent, this side does. At
        // equal times the smaller id decides, so the two sides never both pick.
        const bool picks = time == requestTime() ? self->id < opponentId_ : time < requestTime();
        if (picks && !hasStage_) pickStage(lastClearStage);
    } else if (int stage; mMapInfoPacket.read(data, time, stage)) {
        if (!hasStage_) startMatch(stage);
    } else if (mLoadingComplete.read(data)) {
        isOtherUserLoadingComplete = true;
    } else if (mEndPacket.read(data, time)) {
        // A result closes the room, so a match that has its stage is still open.
        if (hasStage_) receiveEnd(Seconds(time));
    }
}

/// A screen of another width lays the stage out at another x, by as much as the two starts differ.
void AndroidGameService::moveOtherBall(Vec2 sent) {
    if (!mMultiBall) return;
    // With a start at 2 here and at 1.5 there, a sent x of 3 is shown at 3.5.
    const Vec2 place{std::clamp(sent.x + (firstXMy - firstXOther), -farthest, farthest),
                     std::clamp(sent.y, -farthest, farthest)};
    mMultiBall->setPosition(place * unitsPerWorldUnit);
}

void AndroidGameService::receiveEnd(Seconds time) {
    MgrGamePlay& game = mInstance.gamePlay();
    mOtherEndTime = time;
    // A gamePlayTime of zero never wins. With 41 here and 43 received this is a win, with 0 here a
    // loss.
    const bool wasFaster = game.gamePlayTime != Seconds() && game.gamePlayTime < time;
    game.setGamePlayState(wasFaster ? GAME_PLAY_STATE::MULTI_WIN : GAME_PLAY_STATE::MULTI_LOSE);
}

}  // namespace vantor
