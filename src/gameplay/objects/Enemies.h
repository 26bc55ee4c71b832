#pragma once

#include "gameplay/objects/PatrollingBlock.h"

namespace vantor {

/// Patrols at a steady pace, and kills on touch unless the ball spends its power.
class Enemy : public PatrollingBlock {
protected:
    using PatrollingBlock::PatrollingBlock;

    void onStart() override;
    void hitBall();

private:
    void onInit() override { isEnemy = true; }
};

/// The walker. It turns at walls and ledges, and a stomp breaks it.
class GamePlayObject_20 : public Enemy {
public:
    GamePlayObject_20() : Enemy(Direction::Right) {}

private:
    static bool isOpenCell(const GamePlayObject* object);

    /// Even a star will do.
    static bool isGround(const GamePlayObject* object);
    Cell targetCell() const;
    void onFixedUpdate() override;
    void onCollisionEnterBlock(const Collision& collision) override;
    void onCollisionEnterBall(const Collision& collision, BoundsSide side) override;
    void broken() override;
};

/// Flies along its row or column, and turns when it touches an obstacle there. It cannot be stomped.
class FlyingEnemy : public Enemy {
protected:
    /// `escape` is its way out of an obstacle that appears in its own cell.
    FlyingEnemy(Direction forward, Direction escape) : Enemy(forward), escape_(escape) {}

private:
    void onAwake() override;
    void onResetData() override { isStarted = false; }

    void onStart() override;
    void fixedUpdate() override;
    void onTriggerEnterBlock(Collider& block) override;
    void onTriggerEnterBall(Collider&) override { hitBall(); }

    Direction escape_;
    bool isStarted = false;
};

struct GamePlayObject_21 : FlyingEnemy {
    GamePlayObject_21() : FlyingEnemy(Direction::Right, Direction::Left) {}
};

struct GamePlayObject_22 : FlyingEnemy {
    GamePlayObject_22() : FlyingEnemy(Direction::Up, Direction::Up) {}
};

}  // namespace vantor
