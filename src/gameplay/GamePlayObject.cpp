/*
 * Holds what stage objects share: finding their components, keeping the game's object table in
 * step with their cell, choosing their picture by type number, and recording the ball's last
 * contact. The engine's callbacks arrive in the final awake() and update(), which pass them on to
 * the hooks that each kind overrides.
 */
#include "gameplay/GamePlayObject.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/ui/Sprite.h"
#include "gameplay/ObjectSprites.h"

namespace vantor {

// The game and the components are set before onAwake(), so that the hook can use them.
void GamePlayObject::awake() {
    gamePlay_ = &gamePlay();
    sprite = node().get<Sprite>();
    objCollider = node().get<Collider>();
    objRigidbody = node().get<Body>();
    onAwake();
}

// The base versions of both hooks clear their flag when called, so an object that overrides
// neither stops its updates after the first one. isLive() is asked again because onFixedUpdate()
// may have taken the object out of play.
void GamePlayObject::update() {
    if (hasOnFixedUpdate_) onFixedUpdate();
    if (hasOnUpdate_ && isLive()) onUpdate();
    if (!hasOnFixedUpdate_ && !hasOnUpdate_) stopUpdates();
}

void GamePlayObject::setData(int kind, int passActive, bool deepPass) {
    type = kind;
    passActiveState = passActive;
    deepPassFlag = deepPass;
    onInit();
}

void GamePlayObject::setCell(Cell cell) {
    if (cell == cell_) return;
    ObjectTable& table = game().objectActivities;
    // The table finds objects by cell, so this one has to leave it under the old cell and enter
    // again under the new. A negative tablePlace_ means that it is not in the table.
    if (tablePlace_ >= 0) table.unindex(*this);
    cell_ = cell;
    if (tablePlace_ >= 0) table.index(*this);
}

void GamePlayObject::placeAt(Cell cell) {
    setCell(cell);
    node().setPosition(game().getPosition(cell));
}

void GamePlayObject::onStart() {
    setCell({startX, startY});
    showSprite(getSpriteName());
}

bool GamePlayObject::isPortal() const {
    return is(GAME_PLAY_OBJECT_TYPE::PortalInBlock) || is(GAME_PLAY_OBJECT_TYPE::PortalOutBlock);
}

// Type 12 with subtype 3 gives "gameplay_object_12_3", and with subtype 0 "gameplay_object_12".
std::string GamePlayObject::getSpriteName() const {
    return subType > 0 ? fmt::format("gameplay_object_{}_{}", type, subType)
                       : fmt::format("gameplay_object_{}", type);
}

std::string_view GamePlayObject::shownSpriteName() const {
    return sprite ? sprite->spriteName() : "";
}

void GamePlayObject::updateActiveStates(GAME_PLAY_OBJECT_TYPE worked) const {
    for (GamePlayObject* object : game().objectActivities.objects()) {
        if (object->type == type || object->is(worked)) object->updateActiveState();
    }
}

void GamePlayObject::showSprite(std::string_view name) {
    if (!sprite) return;
    sprite->setSprite(availableObjectSprite(engine(), name));
    sprite->resetToNaturalSize();
}

// Type 12 with the numbers 2 and 0 gives "gameplay_object_12_2_0"; a zero is written out here,
// unlike a zero subtype in getSpriteName().
void GamePlayObject::showVariant(std::initializer_list<int> numbers) {
    fmt::memory_buffer name;
    fmt::format_to(fmt::appender(name), "gameplay_object_{}", type);
    for (const int number : numbers) fmt::format_to(fmt::appender(name), "_{}", number);
    showSprite({name.data(), name.size()});
}

void GamePlayObject::playEffect(std::string_view name, Vec2 offset, float degrees,
                                std::optional<Color> color) const {
    game().playAttachParticle(name, *node().parent(), position() + offset, degrees, color);
}

void GamePlayObject::onTriggerEnterBall(Collider&) {
    auto& last = game().lastContact;
    // Another trigger of the same overlap group leaves the record as it is, with its earlier time;
    // group 0 belongs to no group.
    if (collisionOverlapGroup > 0 && collisionOverlapGroup == last.lastCollisionOverlapGroup) return;
    // A trigger is given no side here, so the last known one is kept.
    last = {clock().now(), type, collisionOverlapGroup, last.lastBoundsSide};
}

void GamePlayObject::onCollisionEnterBall(const Collision&, BoundsSide side) {
    game().lastContact = {clock().now(), type, collisionOverlapGroup, side};
}

}  // namespace vantor
