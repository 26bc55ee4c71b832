#pragma once

#include <string>
#include <string_view>

#include "common/ObjectType.h"
#include "engine/Node.h"
#include "engine/physics/Collider.h"
#include "gameplay/Cell.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/VantorNew.h"
#include "shell/GameComponent.h"

namespace vantor {

class Body;
class Sprite;

inline constexpr std::string_view ballTag = "play_ball";
inline constexpr std::string_view blockTag = "play_block";

inline bool isBall(const Collider& collider) {
    return collider.node().tag() == ballTag;
}

/// The base of all that stands in a stage's cell. Objects are pooled: one is made once (`onAwake`, `onInit`)
/// and used again in stage after stage (`onEnter`, `onResetData`, `onStart`), so `onStart` must undo whatever
/// play has changed.
class GamePlayObject : public GameComponent, public ContactListener {
public:
    /// The cell in which it was placed.
    int startX = 0;
    int startY = 0;
    int type = 0;
    int subType = 0;
    /// 1 while it blocks, 0 while it lets things pass.
    int passActiveState = 1;
    /// It always lets things pass.
    bool deepPassFlag = false;
    bool isEnemy = false;
    /// It moves on its own.
    bool isMover = false;
    /// It breaks after one bounce.
    bool isDisposable = false;
    bool isLauncher = false;
    /// The upward speed that its top gives the ball; none at 0 or less.
    float jumpPower = 0;

    void setData(int kind, int passActive, bool deepPass);
    void setSubType(int subKind) { subType = subKind; }
    GAME_PLAY_OBJECT_TYPE getGamePlayObjectType() const { return static_cast<GAME_PLAY_OBJECT_TYPE>(type); }
    bool is(GAME_PLAY_OBJECT_TYPE kind) const { return type == kindNumber(kind); }

    /// The cell that it occupies now, by which its neighbours find it.
    Cell cell() const { return cell_; }
    int x() const { return cell_.x; }
    int y() const { return cell_.y; }
    void setCell(Cell cell);
    /// Takes the cell in which its position lies.
    void updateCell() { setCell(gamePlay_->getCoordinate(position())); }
    /// Takes the cell, and jumps to its middle.
    void placeAt(Cell cell);
    Vec2 position() const { return node().position(); }

    /// Right after it was pulled from the pool and placed.
    virtual void onEnter() {}
    /// On each start of a stage, in this order.
    virtual void onResetData() {}
    virtual void onStart();

    /// For the kinds that follow a switch: brings its look and its solidity in line with that.
    virtual void updateActiveState() {}

    virtual bool canPass() const { return deepPassFlag || passActiveState == 0; }
    virtual bool canMagnet() const { return !canPass(); }
    virtual bool isPortal() const;
    virtual std::string getSpriteName() const;
    /// The name of the picture that it shows now.
    std::string_view shownSpriteName() const;

protected:
    /// Found on its own node before `onAwake`; each may be null.
    Sprite* sprite = nullptr;
    Collider* objCollider = nullptr;
    Body* objRigidbody = nullptr;
    int collisionOverlapGroup = 0;
    /// Its sides turn the ball back.
    bool isSideBounds = true;

    virtual void onAwake() {}
    /// Once, when the pool has made it: the place for a kind's flags and `jumpPower`.
    virtual void onInit() {}

    virtual void onTriggerEnter2D(Collider& /*other*/) {}
    virtual void onTriggerEnterBall(Collider& ball);
    virtual void onTriggerEnterBlock(Collider& /*block*/) {}
    virtual void onCollisionEnter2D(const Collision&) {}
    virtual void onCollisionEnterBlock(const Collision&) {}
    virtual void onCollisionEnterBall(const Collision& collision, BoundsSide side);
    virtual void collisionEnterTopBall(const Collision&) {}
    virtual void collisionEnterBottomBall(const Collision&) {}
    virtual void collisionEnterLeftBall(const Collision&) {}
    virtual void collisionEnterRightBall(const Collision&) {}

    /// The side that the ball struck in a collision.
    BoundsSide checkBallBoundsSide(const Collision& collision) const;
    /// The side from which the ball entered a trigger.
    BoundsSide checkBallBoundsSide(const Node& objectTrans) const;
    /// The side on which the other collider lies, by its direction alone.
    BoundsSide checkBlockBoundsSide(const Collision& collision) const;

    MgrGamePlay& game() const { return *gamePlay_; }
    VantorNew& ball() const { return *gamePlay_->ballObject; }
    GamePlayObject* neighbour(Direction direction) const { return gamePlay_->getObject(cell_ + direction); }

    /// Calls `updateActiveState` on every object of this one's kind, and of the kind that it works.
    void updateActiveStates(GAME_PLAY_OBJECT_TYPE worked = GAME_PLAY_OBJECT_TYPE::None) const;
    /// Shows the picture named by its kind and these numbers, such as a group and a state. Allocates nothing.
    void showVariant(std::initializer_list<int> numbers);
    /// Plays an effect where the object stands.
    void playEffect(std::string_view name, Vec2 offset = {}, float degrees = 0,
                    std::optional<Color> color = {}) const;
    void returnToPool() { gamePlay_->putGamePlayObject(*this); }

private:
    friend class MgrGamePlay;
    friend class ObjectTable;

    /// Both once a frame, in this order; a kind that needs the physics step overrides `fixedUpdate`. Private,
    /// so that no override calls them: an object that has neither is spared its updates.
    virtual void onFixedUpdate() { hasOnFixedUpdate_ = false; }
    virtual void onUpdate() { hasOnUpdate_ = false; }

    void awake() final;
    void update() final;
    void collisionEntered(const Collision& collision) final { onCollisionEnter2D(collision); }
    void triggerEntered(Collider& other) override { onTriggerEnter2D(other); }

    /// Shows that picture at its natural size, or where there is none another of its kind.
    void showSprite(std::string_view name);
    /// Whether the neighbour on that side leaves it to this object to turn the ball back.
    bool isOpen(Direction side) const;

    MgrGamePlay* gamePlay_ = nullptr;
    Cell cell_;
    int tablePlace_ = -1;
    bool isPooled_ = false;
    bool hasOnFixedUpdate_ = true;
    bool hasOnUpdate_ = true;
};

}  // namespace vantor
