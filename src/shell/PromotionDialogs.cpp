/*
 * Fills two promotional dialogs with pictures from the cache in QuarvelData and turns taps into
 * store links opened through MgrNative. The board draws a fresh random choice of games whenever it
 * is entered and keeps its own copy, so that a tapped slot can be traced back to its game. The
 * other dialog reads its single game from QuarvelData both when it is shown and when it is tapped.
 */
#include "shell/PromotionDialogs.h"

#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Device.h"
#include "services/MgrNative.h"
#include "services/PlatformToolsManager.h"
#include "services/QuarvelData.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"
#include "shell/Util.h"

namespace vantor {
namespace {

// Slot nodes are named by this prefix and an index, "game0" to "game11". OnEnter builds those
// names and BtnGame takes them apart, so both rely on the same form.
constexpr std::string_view slotPrefix = "game";
constexpr float installedAlpha = 0.7f;

void showPicture(const Node& holder, const std::string& fileName) {
    holder.at<Image>().picture = QuarvelData::instance(holder.engine()).m_dicTextureCache.at(fileName);
}

// Tests the same link that openInStore later starts, so a button is usable only if MgrNative says
// that link can be opened.
void enableIfInStore(const Node& button, std::string_view appId) {
    button.at<Button>().setUsable(
        MgrNative::instance(button.engine()).canStartBrowser(Device::storeLink(appId)));
}

void openInStore(Engine& engine, std::string_view appId) {
    MgrNative::instance(engine).startBrowser(Device::storeLink(appId));
}

}  // namespace

FrameModalMoreGames::FrameModalMoreGames() {
    offer("BtnGame", &FrameModalMoreGames::BtnGame);
    offer("BtnMore", &FrameModalMoreGames::BtnMore);
    offer("BtnStart", &FrameModalMoreGames::BtnStart);
}

void FrameModalMoreGames::load(const Properties& properties) {
    properties.read("topAnchor", topAnchor);
    properties.read("leftAnchor", leftAnchor);
    properties.read("rightAnchor", rightAnchor);
}

void FrameModalMoreGames::awake() {
    bgTexture = &node().at("bg");
    avoidNotch(engine(), {leftAnchor}, {topAnchor, rightAnchor});
}

void FrameModalMoreGames::OnEnter() {
    FrameBase::OnEnter();
    QuarvelData& data = QuarvelData::instance(engine());
    showPicture(*bgTexture, data.mBgImgFile);
    showPicture(node().at("TopAnchor/close"), data.mXImgFile);
    showPicture(node().at("LeftAnchor/more"), data.mMoreImgFile);
    showPicture(node().at("RightAnchor/start"), data.mStartImgFile);
    node().at<Button>("LeftAnchor/more").setUsable(platformTools().canOpenMoregame());

    // The shuffle reorders the shared list itself; the copy taken next stays fixed while the board
    // is open.
    rundelLib::UtilArray::Shuffle(data.mlistMoreGames, engine().random());
    mlistShowGames = data.mlistMoreGames;
    // The minimum keeps resize from padding a short list with blank games. Of 15 games 12 are
    // kept; with 5, slots 0 to 4 are shown and 5 to 11 hidden.
    mlistShowGames.resize(std::min<std::size_t>(mlistShowGames.size(), mGameCount));
    for (int k = 0; k < mGameCount; ++k) {
        Node& slot = node().at(std::string(slotPrefix) + std::to_string(k));
        slot.setActive(k < std::ssize(mlistShowGames));
        // A hidden slot has no entry in mlistShowGames, so indexing for it would run past the end.
        if (slot.isActive()) fillSlot(slot, mlistShowGames[k]);
    }
}

void FrameModalMoreGames::fillSlot(Node& slot, const QuarvelGameData& game) {
    const QuarvelData& data = QuarvelData::instance(engine());
    showPicture(slot, data.mIconbackImgFile);
    showPicture(slot.at("icon"), game.mImgFile);
    showPicture(slot.at("gotit"), data.mGotitImgFile);
    // Slots are reused for other games at the next entry, so both the full alpha and the hidden
    // mark are set explicitly.
    slot.at<Image>("icon").color.a = game.hasApp ? installedAlpha : 1;
    slot.at("gotit").setActive(game.hasApp);
    enableIfInStore(slot, game.mAosPackage);
}

void FrameModalMoreGames::update() {
    const Vec2 view = rootData().m_realScreenSize;
    const bool stretches = engine().screen().aspect() <= wideAspect && view.x / view.y > standardAspect;
    bgTexture->setScale(stretches ? view.x / designWidth : 1);
}

void FrameModalMoreGames::BtnGame(Node& obj) {
    // "game7" loses its four-letter prefix and gives slot 7.
    const int slot = parseInt(obj.name().substr(slotPrefix.size())).value();
    openInStore(engine(), mlistShowGames.at(slot).mAosPackage);
}

void FrameModalMoreGames::BtnMore() {
    if (engine().get<Device>().isNetworkReachable()) {
        platformTools().OpenMoregame();
    } else {
        root().ShowAlert(strings().UNABLE_CONNECT_SERVER_MESSAGE);
    }
}

FrameModalCrossGame::FrameModalCrossGame() {
    offer("FreeDown", &FrameModalCrossGame::FreeDown);
    offer("Escape", &FrameModalCrossGame::Escape);
}

void FrameModalCrossGame::awake() {
    bgTexture = &node().at("bg");
}

void FrameModalCrossGame::OnEnter() {
    FrameBase::OnEnter();
    const CrossGameData& game = QuarvelData::instance(engine()).mCrossGame;
    showPicture(*bgTexture, game.mImgFile);
    enableIfInStore(*bgTexture, game.mID);
    // Sets the scale at once, so the first picture does not depend on a later update.
    update();
}

void FrameModalCrossGame::update() {
    node().setScale(rootData().m_realScreenSize.x / designWidth);
}

void FrameModalCrossGame::FreeDown() {
    openInStore(engine(), QuarvelData::instance(engine()).mCrossGame.mID);
    Escape();
}

}  // namespace vantor
