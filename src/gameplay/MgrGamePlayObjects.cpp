/*
 * Makes, lends and takes back the objects of a stage, answers which of them are at a point, and
 * keeps track of effects. A kind has to be registered first, as `generateGamePlayPool` does, or a
 * pull returns null. A pull takes an idle object from its kind's pool, or makes one if there is
 * none, and enters it in `objectActivities`, the table that the queries read. A put undoes this.
 * Effects are not pooled: they are made anew and destroyed.
 */
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/physics/Physics.h"
#include "gameplay/GamePlayObject.h"
#include "gameplay/MgrGamePlay.h"

namespace vantor {
namespace {

using Kind = GAME_PLAY_OBJECT_TYPE;

constexpr Kind alwaysPassable[] = {
    Kind::StartFlag,       Kind::EndFlag,
    Kind::StarItem,        Kind::SwitchElectricShockBlock,
    Kind::SwitchStarItem,  Kind::SwitchStarRemoteBlock,
    Kind::ArrowTopBlock,   Kind::ArrowLeftBlock,
    Kind::ArrowRightBlock, Kind::ArrowBottomBlock,
    Kind::JumpItem_0,      Kind::JumpItem_1,
    Kind::Teleport,        Kind::Powerful,
};

// The area is a square, not a circle. With a reach of 10 around (0, 0), the point (9, 9) is
// within, though it is more than 12 away.
bool isWithin(const GamePlayObject& object, Vec2 point, float reach) {
    return Rect::around(object.position(), {2 * reach, 2 * reach}).contains(point);
}

template <class Test>
std::vector<GamePlayObject*> objectsWhere(const ObjectTable& table, Test test) {
    std::vector<GamePlayObject*> found;
    for (GamePlayObject* object : table.objects()) {
        if (test(*object)) found.push_back(object);
    }
    return found;
}

}  // namespace

void MgrGamePlay::generateGamePlayPool() {
    for (int number = 1; number <= kindNumber(Kind::Item0); ++number) {
        if (!isObjectKind(number)) continue;
        const auto kind = static_cast<Kind>(number);
        const bool deepPass = std::ranges::count(alwaysPassable, kind) > 0;
        // `SwitchNormalBlock` starts with pass flag 0 like the kinds listed above, but without
        // their deep pass. The count of 0 registers the kind and makes nothing yet.
        createGamePlayObject(number, deepPass || kind == Kind::SwitchNormalBlock ? 0 : 1, deepPass, 0);
    }
}

void MgrGamePlay::createGamePlayObject(int type, int passActive, bool deepPass, int count) {
    objectPassActiveState[type] = passActive;
    // An existing deep pass flag and pool are kept when a kind is registered again, whereas the
    // pass flag above is overwritten by each call.
    objectDeppPassFlag.try_emplace(type, deepPass);
    objectPool.try_emplace(type);
    for (int made = 0; made < count; ++made) {
        const std::string path = "Prefabs/gamePlay/GamePlayObject_" + std::to_string(type);
        Node* holder = engine().templates().instantiate(path, *gridMapObjectPool);
        // Without a template the pool stays as it was, which is why `pullGamePlayObject` tests for
        // an empty pool a second time.
        if (!holder) return;
        auto& object = holder->at<GamePlayObject>();
        object.setData(type, passActive, deepPass);
        putGamePlayObject(object);
    }
}

GamePlayObject* MgrGamePlay::pullGamePlayObject(int x, int y, int type) {
    const auto registered = objectPool.find(type);
    if (registered == objectPool.end()) return nullptr;
    auto& pool = registered->second;
    if (pool.empty()) createGamePlayObject(type, objectPassActiveState[type], objectDeppPassFlag[type], 1);
    if (pool.empty()) return nullptr;

    GamePlayObject& object = *pool.front();
    pool.pop_front();
    object.isPooled_ = false;
    object.startX = x;
    object.startY = y;
    object.setCell({x, y});
    const int key = cellKey({x, y});
    const GamePlayObject* occupant = objectActivities.find(key);
    // An object already entered under this key may have moved since, so the key of the cell it is
    // in now is passed along. On a free cell both keys are the same.
    objectActivities.enter(object, key, occupant ? cellKey(occupant->cell()) : key);
    return &object;
}

void MgrGamePlay::putGamePlayObject(GamePlayObject& obj) {
    // Stops an object from being queued twice, which would later hand it out for two cells at
    // once.
    if (std::exchange(obj.isPooled_, true)) return;
    obj.node().setActive(false);
    obj.node().setName("noname");
    obj.node().setParent(*gridMapObjectPool);
    objectActivities.remove(obj);
    objectPool[obj.type].push_back(&obj);
}

void MgrGamePlay::clearGamePlayObjectArray() {
    engine().get<Physics>().restart();
    for (GamePlayObject* object : objectActivities.objects()) putGamePlayObject(*object);
    objectActivities.restart();
}

std::vector<GamePlayObject*> MgrGamePlay::getObjectList(GAME_PLAY_OBJECT_TYPE type) const {
    return objectsWhere(objectActivities, [&](const GamePlayObject& object) { return object.is(type); });
}

GamePlayObject* MgrGamePlay::getCollisionObject(Vec2 point) const {
    // The first match in the table wins, even if another object is nearer to the point.
    for (GamePlayObject* object : objectActivities.objects()) {
        if (isWithin(*object, point, contactDistance())) return object;
    }
    return nullptr;
}

bool MgrGamePlay::isInWall(Vec2 point) const {
    const GamePlayObject* wall = objectActivities.at(getCoordinate(point), [](const GamePlayObject& object) {
        return !object.canPass() && !object.isMover && !object.isPortal() && !object.isLauncher;
    });
    // The cell alone is not enough, because `getCoordinate` rounds toward zero. With cells of size
    // 10, a point 6 to the left of the grid gives -0.6 and so column 0, yet it lies outside a
    // block there.
    return wall && isWithin(*wall, point, screenCellSize / 2);
}

std::vector<GamePlayObject*> MgrGamePlay::getCollisionObjectList(Vec2 point) const {
    return objectsWhere(objectActivities, [&](const GamePlayObject& object) {
        return isWithin(object, point, screenCellSize / 2);
    });
}

Node* MgrGamePlay::playAttachParticle(std::string_view particleName, Node& parent, Vec2 position,
                                      float roatation, std::optional<Color> color) {
    Node* effect = engine().templates().instantiate("Prefabs/effect/" + std::string(particleName), parent);
    if (!effect) return nullptr;
    effect->setPosition(position);
    effect->setRotation(roatation);
    auto& particles = effect->at<ParticleSystem>();
    if (color) particles.setStartColor(*color);
    particles.play();
    objectEffect.emplace_back(effect);
    return effect;
}

void MgrGamePlay::destroyPlayEffect(Node& effect) {
    effect.destroy();
    // Sweeps out all references that have become empty, not just the one to `effect`.
    std::erase_if(objectEffect, [](const Ref<Node>& tracked) { return !tracked; });
}

void MgrGamePlay::destroyAllPlayEffect() {
    for (Node* effect : objectEffect) {
        // An entry can be empty by now, since an effect that went away by other means stays listed
        // until the next sweep.
        if (effect) effect->destroy();
    }
    objectEffect.clear();
}

}  // namespace vantor
