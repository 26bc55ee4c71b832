#include "gameplay/objects/SwitchWalls.h"

namespace vantor {

bool GroupMember::isClosed() const {
    const auto group = game().switchNormalFlag.find(sequenceNumber());
    return group != game().switchNormalFlag.end() && group->second;
}

void GamePlayObject_17::onStart() {
    GroupMember::onStart();
    updateActiveState();
}

void GamePlayObject_17::updateActiveState() {
    GroupMember::updateActiveState();
    passActiveState = isClosed();
    objCollider->setEnabled(isClosed());
}

void GamePlayObject_18::onInit() {
    GroupMember::onInit();
    collisionOverlapGroup = 3;
}

void GamePlayObject_18::onStart() {
    GroupMember::onStart();
    game().switchNormalFlag[sequenceNumber()] = subType % 2 == 1;
    // Once for all: a map full of switches would take minutes to start if each told all the others.
    if (game().objectActivities.isLastOfKind(*this)) dispatchActiveSstate();
}

void GamePlayObject_18::collisionEnterTopBall(const Collision& collision) {
    GroupMember::collisionEnterTopBall(collision);
    bool& closed = game().switchNormalFlag[sequenceNumber()];
    closed = !closed;
    dispatchActiveSstate();
}

}  // namespace vantor
