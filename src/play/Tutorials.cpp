#include "play/Tutorials.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchBox.h"
#include "gameplay/GamePlayObject.h"
#include "platform/Device.h"
#include "play/PlayItem.h"
#include "shell/StringTable.h"

namespace vantor {
namespace {

using enum GAME_PLAY_STATE;

/// The child of the panel that carries the overlay.
constexpr std::string_view overlayName = "overlay";

/// Guides the player with the parts of the tutorial panel. Until it sets `isPlayingTutorial` false, the end
/// flag does nothing.
class TutorialBase : public GameComponent {
protected:
    virtual void onAwake() {
        gameobject_shadow = &panel().at("sprite_shadow");
        transfom_focus = &panel().at("focus");
        button_item_0 = &panel().at<TouchBox>("TopRight/button_item_0");
        button_item_1 = &panel().at<TouchBox>("TopRight/button_item_1");
        label_descript = &panel().at<Label>("label_descript");
        caption = &panel().at<Label>("label_caption");
        // What the last overlay left must be gone before this one's first frame is drawn.
        for (const char* part :
             {"ItemUsefocus", "focus", "label_descript", "label_caption", "sprite_shadow"}) {
            panel().at(part).setActive(false);
        }
    }

    virtual void onUpdate() {
        const bool isSteering =
            input().isHeld(Key::PrimaryButton) || input().isHeld(Key::Left) || input().isHeld(Key::Right);
        gameobject_shadow->setActive(!hideShadow && !isSteering);
    }

    virtual void onStart() {
        button_item_0->setEnabled(true);
        button_item_1->setEnabled(true);
    }

    Node& panel() const { return *node().parent(); }

    /// Shows the marker in one of its forms: "hand", "key_left" or "key_right".
    void showFocus(std::string_view form) const {
        transfom_focus->setActive(true);
        for (std::size_t i = 0; i < transfom_focus->childCount(); ++i) {
            transfom_focus->child(i).setActive(transfom_focus->child(i).name() == form);
        }
    }

    void say(std::string_view word) const {
        caption->node().setActive(true);
        caption->setWord(word);
    }

    Node* gameobject_shadow = nullptr;
    Node* transfom_focus = nullptr;
    /// Covers that keep the pointer from the item buttons beneath them.
    TouchBox* button_item_0 = nullptr;
    TouchBox* button_item_1 = nullptr;
    Label* label_descript = nullptr;
    Label* caption = nullptr;
    bool hideShadow = false;

private:
    void awake() final { onAwake(); }
    void started() final { onStart(); }
    void update() final { onUpdate(); }
};

/// Steering: to the left for the stars there, then to the right for the rest.
class TutorialStage1 : public TutorialBase {
    static constexpr Vec2 leftSide{-430, -290};
    static constexpr Vec2 rightSide{400, -290};

    void onStart() override {
        TutorialBase::onStart();
        pointAt("key_left", "TUTORIAL_LEFT", leftSide);
    }

    void onUpdate() override {
        TutorialBase::onUpdate();
        const int columns = gamePlay().currentGridMapData.cellCountX;
        if (step == 0 && !hasStarLeftOf(columns / 2)) {
            step = 1;
            pointAt("key_right", "TUTORIAL_RIGHT", rightSide);
        } else if (step == 1 && !hasStarLeftOf(columns)) {
            endTutorial();
        }
    }

    void pointAt(std::string_view key, std::string_view word, Vec2 side) const {
        const bool hasKeys = engine().get<Device>().isDesktop();
        showFocus(hasKeys ? key : "hand");
        transfom_focus->setPosition(side);
        say(fmt::format("{}_{}", word, hasKeys ? "KEY" : "TOUCH"));
    }

    bool hasStarLeftOf(int column) const {
        auto objects = gamePlay().objectActivities.objects();
        return std::ranges::any_of(objects, [column](const GamePlayObject* object) {
            return object->is(GAME_PLAY_OBJECT_TYPE::StarItem) && object->x() < column;
        });
    }

    void endTutorial() {
        gamePlay().isPlayingTutorial = false;
        say("TUTORIAL_GOAL");
    }

    int step = 0;
};

/// Placing an item: its button (step 0), the cell (1), and OK (2).
class ItemTutorial : public TutorialBase {
protected:
    struct Lesson {
        int item;
        /// What the first two steps say.
        std::string_view buttonWord;
        std::string_view cellWord;
        /// A ball to the right of this needs no more help. Like the next, it is measured from the taught
        /// cell, which lies elsewhere on a screen of another width.
        float passedX;
        /// After a cancelled placement the guidance starts over once the ball is left of and below this.
        Vec2 restartCorner;
    };

    explicit ItemTutorial(const Lesson& lesson) : lesson_(lesson) {}

private:
    static constexpr Seconds restartDelay = 0.1s;

    void onStart() override {
        TutorialBase::onStart();
        itemCover().setEnabled(false);
        showFocus("hand");
        playStep(0);
    }

    void onUpdate() override {
        TutorialBase::onUpdate();
        const Vec2 ball = gamePlay().ballObject->position() - taughtPosition();
        if (ball.x > lesson_.passedX || hasTutorialBlock()) return endTutorial();

        const GAME_PLAY_STATE state = gamePlay().getGamePlayState();
        const bool isPlacing = state == SELECTED_ITEM || state == ATTACHED_ITEM;
        const bool isBack = ball.x < lesson_.restartCorner.x && ball.y < lesson_.restartCorner.y;
        if (isPlacing) {
            playStep(state == SELECTED_ITEM ? 1 : 2);
        } else if (step == 1 || (step == 2 && isBack && gamePlay().isPlayingTutorial)) {
            start(playStep0());
        }
        // On every frame, since the camera may scroll and the screen may unfold.
        transfom_focus->setPosition(focusPosition());
    }

    Routine playStep0() {
        co_await realTime(restartDelay);
        if (!gamePlay().isPlaying() || hasTutorialBlock()) co_return;
        showFocus("hand");
        playStep(0);
        gamePlay().isPlayingTutorial = true;
    }

    void playStep(int next) {
        step = next;
        if (!transfom_focus->isActive()) return;
        const std::string_view words[] = {lesson_.buttonWord, lesson_.cellWord, "TUTORIAL_CONFIRM"};
        say(words[step]);
    }

    Vec2 taughtPosition() const { return gamePlay().getPosition(tutorialCellOf(lesson_.item)); }

    Vec2 focusPosition() const {
        if (step == 0) return panel().fromUnitsOf(itemCover().node());
        if (step == 1) return panel().fromUnitsOf(*gamePlay().gridMapView, taughtPosition());
        return panel().fromUnitsOf(panel().at("../panel_selection/RightAnchor/button_selection_ok"));
    }

    TouchBox& itemCover() const { return lesson_.item == blockItem ? *button_item_0 : *button_item_1; }

    bool hasTutorialBlock() const {
        return std::ranges::count(gamePlay().objectActiveItem | std::views::values, lesson_.item) > 0;
    }

    void endTutorial() {
        transfom_focus->setActive(false);
        caption->node().setActive(false);
        gamePlay().isPlayingTutorial = false;
    }

    Lesson lesson_;
    int step = 0;
};

struct TutorialStage6 : ItemTutorial {
    TutorialStage6() : ItemTutorial({blockItem, "TUTORIAL_BLOCK", "TUTORIAL_BLOCK_CELL", 17, {17, 1}}) {}
};

struct TutorialStage7 : ItemTutorial {
    static constexpr float anyHeight = std::numeric_limits<float>::infinity();

    TutorialStage7()
        : ItemTutorial({shieldItem, "TUTORIAL_SHIELD", "TUTORIAL_SHIELD_CELL", 64, {-65, anyHeight}}) {}
};

/// The double tap: only a tip, since the ball itself shows the gesture when it takes the item.
class TutorialStage41 : public TutorialBase {
    void onStart() override {
        TutorialBase::onStart();
        hideShadow = true;
        label_descript->node().setActive(true);
        label_descript->setText(strings().TUTORIAL_TIP_DOUBLETOUCH);
        gamePlay().isPlayingTutorial = false;
    }
};

std::unique_ptr<TutorialBase> makeOverlay(int stageNumber) {
    switch (stageNumber) {
    case 1: return std::make_unique<TutorialStage1>();
    case 6: return std::make_unique<TutorialStage6>();
    case 7: return std::make_unique<TutorialStage7>();
    case 41: return std::make_unique<TutorialStage41>();
    default: return nullptr;
    }
}

}  // namespace

bool addTutorial(Node& panel, int stageNumber) {
    std::unique_ptr<Component> overlay = makeOverlay(stageNumber);
    if (!overlay) return false;
    panel.addChild(std::string(overlayName)).add(std::move(overlay));
    return true;
}

void removeTutorial(Node& panel) {
    if (Node* overlay = panel.find(overlayName)) overlay->destroy();
}

}  // namespace vantor
