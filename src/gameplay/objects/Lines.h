#pragma once

#include "gameplay/objects/GamePlayLine.h"

namespace vantor {

/// Casts its line on every frame, so the line follows whatever moves, appears or goes.
class LineEmitter : public GamePlayLine {
public:
    void onStart() override;
    /// Redraws at once, for an emitter that was moved after its update.
    void ForceLineUpdate() { onUpdate(); }

protected:
    LineEmitter(int color, Direction direction) : color_(color), direction_(direction) {}

private:
    void onUpdate() override;
    void onHitObject(GamePlayObject& obj) override;

    int color_;
    Direction direction_;
};

/// Joins two of its sides: a line that arrives at one leaves through the other, in the same colour.
class LineCorner : public GamePlayLineSupport {
public:
    void onSign(int _colorType, Direction _hitSide) override;

protected:
    LineCorner(Direction first, Direction second) : first_(first), second_(second) {}

private:
    void onHitObject(GamePlayObject& obj) override;
    Direction exitSide() const { return hitSide == first_ ? second_ : first_; }

    Direction first_;
    Direction second_;
    /// Objects that share a cell can lead a line round in a loop.
    bool isDrawing_ = false;
};

struct GamePlayObject_27 : LineEmitter {
    GamePlayObject_27() : LineEmitter(BLUE_COLOR_TYPE, TOP_DIRECTION) {}
};

struct GamePlayObject_28 : LineEmitter {
    GamePlayObject_28() : LineEmitter(BLUE_COLOR_TYPE, RIGHT_DIRECTION) {}
};

struct GamePlayObject_29 : LineEmitter {
    GamePlayObject_29() : LineEmitter(BLUE_COLOR_TYPE, BOTTOM_DIRECTION) {}
};

struct GamePlayObject_30 : LineEmitter {
    GamePlayObject_30() : LineEmitter(BLUE_COLOR_TYPE, LEFT_DIRECTION) {}
};

struct GamePlayObject_31 : LineEmitter {
    GamePlayObject_31() : LineEmitter(RED_COLOR_TYPE, TOP_DIRECTION) {}
};

struct GamePlayObject_32 : LineEmitter {
    GamePlayObject_32() : LineEmitter(RED_COLOR_TYPE, RIGHT_DIRECTION) {}
};

struct GamePlayObject_33 : LineEmitter {
    GamePlayObject_33() : LineEmitter(RED_COLOR_TYPE, BOTTOM_DIRECTION) {}
};

struct GamePlayObject_34 : LineEmitter {
    GamePlayObject_34() : LineEmitter(RED_COLOR_TYPE, LEFT_DIRECTION) {}
};

struct GamePlayObject_35 : LineCorner {
    GamePlayObject_35() : LineCorner(TOP_DIRECTION, RIGHT_DIRECTION) {}
};

struct GamePlayObject_36 : LineCorner {
    GamePlayObject_36() : LineCorner(RIGHT_DIRECTION, BOTTOM_DIRECTION) {}
};

struct GamePlayObject_37 : LineCorner {
    GamePlayObject_37() : LineCorner(BOTTOM_DIRECTION, LEFT_DIRECTION) {}
};

struct GamePlayObject_38 : LineCorner {
    GamePlayObject_38() : LineCorner(LEFT_DIRECTION, TOP_DIRECTION) {}
};

}  // namespace vantor
