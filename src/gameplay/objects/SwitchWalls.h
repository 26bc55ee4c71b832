#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// A wall or a switch of a numbered group, which is closed or open as a whole.
class GroupMember : public BouncingBlock {
protected:
    void updateActiveState() override { showVariant({sequenceNumber(), isClosed()}); }
    /// The number of its group.
    virtual int sequenceNumber() const = 0;
    /// A group that has no switch is open.
    bool isClosed() const;
};

/// The wall; its sub-kind is its group. While open, it is not there for anything.
class GamePlayObject_17 : public GroupMember {
    int sequenceNumber() const override { return subType; }

    void onStart() override;
    void updateActiveState() override;
};

/// The switch; its sub-kind is twice its group, plus 1 if the group starts closed. Each landing flips it.
class GamePlayObject_18 : public GroupMember {
    int sequenceNumber() const override { return subType / 2; }

    void onInit() override;
    void onStart() override;
    void collisionEnterTopBall(const Collision& collision) override;
    /// Brings every wall and switch in line with its group.
    void dispatchActiveSstate() const { updateActiveStates(GAME_PLAY_OBJECT_TYPE::SwitchNormalBlock); }
};

}  // namespace vantor
