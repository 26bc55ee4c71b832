#pragma once

#include <vector>

#include "services/QuarvelGameData.h"
#include "shell/FrameBase.h"

namespace vantor {

class Anchor;

/// A board of the maker's other games, each of which opens its page in the store. Attach it only when
/// `QuarvelData::CanShowMoreGames` says so.
/// Properties: "topAnchor", "leftAnchor" and "rightAnchor" (paths).
class FrameModalMoreGames : public ModalFrame<FRAME_NAME::ModalMoreGames> {
public:
    FrameModalMoreGames();

    void OnEnter() override;

private:
    static constexpr int mGameCount = 12;

    void load(const Properties& properties) override;
    void awake() override;
    void update() override;
    void fillSlot(Node& slot, const QuarvelGameData& game);
    void BtnGame(Node& obj);
    void BtnMore();
    void BtnStart() { Escape(); }

    std::vector<QuarvelGameData> mlistShowGames;
    Node* bgTexture = nullptr;
    Anchor* topAnchor = nullptr;
    Anchor* leftAnchor = nullptr;
    Anchor* rightAnchor = nullptr;
};

/// The picture of one game, which opens its page in the store. Attach it only when
/// `QuarvelData::CanShowCrossGame` says so.
class FrameModalCrossGame : public ModalFrame<FRAME_NAME::ModalCrossGame> {
public:
    FrameModalCrossGame();

    void OnEnter() override;

private:
    void awake() override;
    void update() override;
    void FreeDown();

    Node* bgTexture = nullptr;
};

}  // namespace vantor
