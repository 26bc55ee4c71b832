/*
 * Gives widget tests a running engine that loads a scene written to a temporary folder, and drives
 * it frame by frame. show() comes first, since node(), at() and heard() look into the loaded
 * scene. Input is first reported to the engine and then met by a frame, so the pointer helpers end
 * by running one.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "support/Paths.h"

namespace vantor::test {

/// A scene of 1280 by 720 units, made from JSON, whose handler "note" records its senders.
struct WidgetScene : testing::Test {
    struct Listener : Component {
        Listener() { offer("note", &Listener::note); }
        void note(Node& sender) { heard.push_back(sender.name()); }
        std::vector<std::string> heard;
    };

    void show(const std::string& children) {
        folder.write("Sprites/wide.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="80"/>)");
        folder.write("Sprites/small.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"/>)");
        folder.write("Scenes/Test.json", R"({"Camera": {}, "Listener": {}, "children": [)" + children + "]}");
        engine.templates().add<Listener>();
        engine.loadScene("Test");
    }

    Node& node(std::string_view path) { return engine.scene().at(path); }
    template <class T>
    T& at(std::string_view path) {
        return engine.scene().at<T>(path);
    }
    /// The senders since the last call.
    std::vector<std::string> heard() { return std::exchange(at<Listener>("").heard, {}); }

    void frames(int count = 1) {
        while (count-- > 0) engine.runFrame(Seconds(1.0 / 60));
    }
    /// Each of these takes a frame; points are in the scene's units.
    void moveTo(Vec2 point) {
        // Scene units count from the centre with y up, the pointer from the top left with y down:
        // (-100, 40) is reported as (540, 320).
        engine.input().reportPointer({640 + point.x, 360 - point.y});
        frames();
    }
    void pressAt(Vec2 point) {
        // Reported before moveTo() runs its frame, so the press and its position arrive together.
        engine.input().reportKey(Key::PrimaryButton, true);
        moveTo(point);
    }
    void release() {
        engine.input().reportKey(Key::PrimaryButton, false);
        frames();
    }

    void click(Vec2 point) {
        pressAt(point);
        release();
    }
    /// Leaves the button held.
    void drag(Vec2 from, Vec2 to, int frameCount) {
        pressAt(from);
        // Starts at 1 because pressAt() has spent a frame on the start; the last fraction is 1,
        // which ends the drag on its target.
        for (int i = 1; i <= frameCount; ++i)
            moveTo(lerp(from, to, static_cast<float>(i) / static_cast<float>(frameCount)));
    }
    void wheel(float notches) {
        engine.input().reportWheel(notches);
        frames();
    }

    // Declared before the engine, which needs the path when it is constructed and is destroyed
    // first.
    TempFolder folder;
    Engine engine{{.resourceFolder = folder.path()}};
};

}  // namespace vantor::test
