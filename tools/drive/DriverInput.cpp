/*
 * Turns clicks, keys and pointer moves into input reports, then runs the frames in which the game
 * sees them. A click by name or by node goes through clickOneOf, which runs frames until exactly
 * one candidate can be aimed at, and then through pressAndRelease. clickIfReachable takes the same
 * last step without the wait. Both rely on aimAt, which finds a point to hit or the obstacle that
 * the error message then names.
 */
#include <fmt/core.h>

#include <algorithm>

#include "app/Options.h"
#include "drive/Driver.h"
#include "engine/Camera.h"
#include "engine/ui/WidgetEvents.h"

namespace vantor {
namespace {

// Simulated time, counted by runUntil in frames: about 120 of them at 60 a second.
constexpr Seconds patience = 2s;

/// Where a node can be clicked, or else why not.
struct Aim {
    // In the units of the engine's screen, not of the window, so it goes to reportPointer without
    // the conversion in movePointer.
    std::optional<Vec2> pixels;
    std::string obstacle;
};

bool isWithin(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.parent() && isWithin(*node.parent(), ancestor));
}

Aim aimAtPoint(const Node& node, Vec2 localPoint) {
    Engine& engine = node.engine();
    const Camera* camera = Camera::current(engine);
    if (!camera) return {.obstacle = "has no camera to show it"};
    const Vec2 pixels = camera->toPixels(node.sceneTransform().apply(localPoint));
    if (!Rect{{}, engine.screen().size()}.contains(pixels)) return {.obstacle = "is off the screen"};

    // A node with a touch box of its own must be the catcher itself. If a child's box catches the
    // point, the node counts as covered there.
    const TouchBox* own = node.get<TouchBox>();
    const TouchBox* catcher = engine.get<WidgetEvents>().catcherAt(pixels);
    // A node that catches nothing itself is part of a button, holds one, or lies in the play field.
    const bool isReached =
        own ? catcher == own : !catcher || isWithin(node, catcher->node()) || isWithin(catcher->node(), node);
    if (isReached) return {.pixels = pixels};
    return {.obstacle =
                catcher ? "is covered by " + catcher->node().path() : "is clipped, or takes no clicks"};
}

Aim aimAt(const Node& node) {
    if (!node.isActive()) return {.obstacle = "is not active"};
    const Widget* widget = node.get<TouchBox>();
    if (!widget) widget = drawnWidgetOf(node);
    const Rect bounds = widget ? widget->bounds() : Rect();

    Aim middle = aimAtPoint(node, bounds.center());
    if (middle.pixels || !widget || widget->fill == Vec2()) return middle;
    // What fills the screen is a backdrop, which shows around whatever stands on it.
    for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        // The factor 0.49 keeps the point just inside the edge: in a widget 100 wide it lies 49
        // from the centre, 1 short of the border.
        if (Aim aim = aimAtPoint(node, bounds.center() + bounds.size() * corner * 0.49f); aim.pixels)
            return aim;
    }
    // If the corners fail too, the obstacle at the middle is the one reported.
    return middle;
}

}  // namespace

void Driver::press(Key key) {
    keyDown(key);
    frames();
    keyUp(key);
    frames();
}

void Driver::movePointer(Vec2 pixels) {
    // engine() has to come before windowSize_ is read, because starting the game is what sets it.
    const Vec2 screen = engine().screen().size();
    const float scale = std::min(windowSize_.x / screen.x, windowSize_.y / screen.y);
    // Takes off the margins left by centring the scaled screen. With a 1000x500 window and a
    // 500x500 screen the scale is 1 and the side margins are 250, so x = 250 in the window becomes
    // 0.
    engine().input().reportPointer((pixels - (windowSize_ - screen * scale) / 2) / scale);
}

void Driver::resize(int width, int height) {
    if (!isWindowSize(width, height)) throw DriveError(fmt::format("no window is {}x{}", width, height));
    // Fetched before windowSize_ changes: if this call starts the game, start() sets windowSize_
    // from the settings and would overwrite the new size.
    Screen& screen = engine().screen();
    windowSize_ = Screen{width, height}.size();
    if (def_.settings.device == DeviceKind::Foldable) screen.follow(width, height);
}

void Driver::click(std::string_view name) {
    clickOneOf([&] { return nodesNamed(name); }, name);
}

void Driver::click(Node& node) {
    // The node may go away while frames run. The candidates are then empty, and the click fails
    // with "there is no node".
    const Ref<Node> target(&node);
    clickOneOf([&] { return target ? std::vector{&node} : std::vector<Node*>(); }, std::string(node.name()));
}

void Driver::clickOneOf(const std::function<std::vector<Node*>()>& candidates, std::string_view name) {
    std::vector<Node*> reachable;
    std::string failure;
    // Looks afresh before each frame, since nodes come, go and move. The first active node that
    // cannot be reached keeps the blame; an inactive one is named only until such a node turns up.
    const auto findsOne = [&] {
        reachable.clear();
        failure = fmt::format("there is no node {}", name);
        bool blamesActiveNode = false;
        for (Node* node : candidates()) {
            if (const Aim aim = aimAt(*node); aim.pixels) {
                reachable.push_back(node);
            } else if (!blamesActiveNode) {
                failure = fmt::format("{} {}", node->path(), aim.obstacle);
                blamesActiveNode = node->isActive();
            }
        }
        if (reachable.size() > 1) {
            failure = fmt::format("{} is ambiguous: {} nodes match, such as {} and {}", name,
                                  reachable.size(), reachable[0]->path(), reachable[1]->path());
        }
        return reachable.size() == 1;
    };
    if (!runUntil(findsOne, patience)) throw DriveError(failure);
    // No frame has run since the last look, so the pointer is still valid.
    pressAndRelease(*reachable.front());
}

bool Driver::clickIfReachable(std::string_view name) {
    Node* node = findNode(name);
    if (!node || !aimAt(*node).pixels) return false;
    pressAndRelease(*node);
    return true;
}

void Driver::pressAndRelease(Node& node) {
    // The pointer follows a node that is still sliding.
    const Ref<Node> target(&node);
    for (const bool isDown : {true, false}) {
        if (const auto pixels = target ? aimAt(*target).pixels : std::nullopt)
            engine().input().reportPointer(*pixels);
        // Reported even if the node has gone or is covered by now, so that the button does not
        // stay down. The pointer then keeps its last place.
        engine().input().reportKey(Key::PrimaryButton, isDown);
        frames();
    }
}

}  // namespace vantor
