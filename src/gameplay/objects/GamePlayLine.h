#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// The line itself, on a child of the block that casts it. A blue one is a surface; a red one kills.
class GamePlayLineObject : public GameComponent, public ContactListener {
public:
    void setColorType(int _colorType);
    /// Stretches the picture and the collider from the middle of the block.
    void stretch(Direction direction, float length);
    void hide();

private:
    void awake() override;
    void collisionEntered(const Collision& collision) override;

    void bounceOffFlat(MgrGamePlay& game, Vec2 origin) const;
    void bounceOffUpright(MgrGamePlay& game, Vec2 origin) const;

    Sprite* sprite = nullptr;
    BoxCollider* objCollider = nullptr;
    int colorType = 0;
};

/// A block that can cast a line up to the first object that cannot be passed. Its template has a child
/// "sprite_line".
class GamePlayLine : public BouncingBlock {
public:
    static constexpr Direction TOP_DIRECTION = Direction::Up;
    static constexpr Direction RIGHT_DIRECTION = Direction::Right;
    static constexpr Direction BOTTOM_DIRECTION = Direction::Down;
    static constexpr Direction LEFT_DIRECTION = Direction::Left;
    static constexpr int BLUE_COLOR_TYPE = 0;
    static constexpr int RED_COLOR_TYPE = 1;

    /// What stopped the line when it was last drawn, or null.
    GamePlayObject* targetObject = nullptr;

    void onStart() override;

protected:
    void onAwake() override;
    /// Takes its cell from its position, since a magnet may have moved it.
    void onUpdate() override { updateCell(); }

    void drawLineToDirection(Direction direction);
    /// Ends each draw that found a target.
    virtual void onHitObject(GamePlayObject& /*obj*/) {}

    GamePlayLineObject* lineObject = nullptr;

private:
    float lengthToEdge(Direction direction) const;
    float lengthTo(const GamePlayObject& target, Direction direction) const;
};

/// A line block that draws only while another line keeps signalling it.
class GamePlayLineSupport : public GamePlayLine {
public:
    /// A line of that colour has reached that side.
    virtual void onSign(int _colorType, Direction _hitSide);
    void onStart() override;

protected:
    void onUpdate() override;
    void setLine(int lineColor) { lineObject->setColorType(lineColor); }

    /// Those of the last signal.
    int colorType = BLUE_COLOR_TYPE;
    Direction hitSide = TOP_DIRECTION;

private:
    std::optional<Ticks> lastSignTime;
};

}  // namespace vantor
