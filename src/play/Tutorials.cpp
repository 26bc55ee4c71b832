#include "play/Tutorials.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchBox.h"
#include "gameplay/GamePlayObject.h"
#include "platform/Device.h"
#include "play/PlayItem.h"
#include "shell/RootData.h"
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

    /// Gives the marker one of its forms: "hand", "key_left" or "key_right".
    void showFocus(std::string_view form) const {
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

/// Leads through numbered steps, with the marker on what to touch next.
class GuidedTutorial : public TutorialBase {
protected:
    static constexpr Seconds stepDelay = 0.1s;

    void onStart() override {
        TutorialBase::onStart();
        appliedSize_.take(engine());
        transfom_focus->setActive(true);
        playStep(0);
    }

    void onUpdate() override {
        TutorialBase::onUpdate();
        if (appliedSize_.isStale(engine())) start(ScreenReset());
    }

    /// Places the marker and the caption of the current step.
    virtual void showStep() = 0;

    void playStep(int next) {
        step = next;
        if (transfom_focus->isActive()) showStep();
    }
    void playStep1() { playStep(1); }
    void playStep2() { playStep(2); }

    int step = 0;

private:
    /// Waits for the stage and the anchors to take their new places.
    Routine ScreenReset() {
        appliedSize_.take(engine());
        co_await realTime(stepDelay);
        playStep(step);
    }

    AppliedScreenSize appliedSize_;
};

/// Steering: to the left for the stars there, then to the right for the rest.
class TutorialStage1 : public GuidedTutorial {
    static constexpr Vec2 leftSide{-430, -290};
    static constexpr Vec2 rightSide{400, -290};
    /// The least room between the marker and the edge of a narrow screen.
    static constexpr float edgeRoom = 70;

    void onUpdate() override {
        GuidedTutorial::onUpdate();
        const int columns = gamePlay().currentGridMapData.cellCountX;
        if (step == 0 && !hasStarLeftOf(columns / 2)) {
            playStep1();
        } else if (step == 1 && !hasStarLeftOf(columns)) {
            endTutorial();
        }
    }

    void showStep() override {
        const bool isLeft = step == 0;
        if (engine().get<Device>().isDesktop()) {
            showFocus(isLeft ? "key_left" : "key_right");
            say(isLeft ? "TUTORIAL_LEFT_KEY" : "TUTORIAL_RIGHT_KEY");
        } else {
            showFocus("hand");
            say(isLeft ? "TUTORIAL_LEFT_TOUCH" : "TUTORIAL_RIGHT_TOUCH");
        }

        const Vec2 side = isLeft ? leftSide : rightSide;
        const float reach = std::max(rootData().m_realScreenSize.x / 2 - edgeRoom, 0.f);
        transfom_focus->setPosition({std::clamp(side.x, -reach, reach), side.y});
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
};

/// Placing an item: its button (step 0), the cell (1), and OK (2).
class ItemTutorial : public GuidedTutorial {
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
    void onStart() override {
        GuidedTutorial::onStart();
        itemCover().setEnabled(false);
    }

    void onUpdate() override {
        GuidedTutorial::onUpdate();
        const Vec2 ball = gamePlay().ballObject->position() - taughtPosition();
        if (ball.x > lesson_.passedX || hasTutorialBlock()) return endTutorial();

        const GAME_PLAY_STATE state = gamePlay().getGamePlayState();
        const bool isBack = ball.x < lesson_.restartCorner.x && ball.y < lesson_.restartCorner.y;
        if (state == SELECTED_ITEM) {
            if (step != 1) playStep1();
        } else if (state == ATTACHED_ITEM) {
            if (step != 2) playStep2();
        } else if (step == 1 || (step == 2 && isBack && gamePlay().isPlayingTutorial)) {
            start(playStep0());
        }
    }

    /// Starts over after a cancelled placement. A pause cancels nothing.
    Routine playStep0() {
        co_await realTime(stepDelay);
        if (!gamePlay().isPlaying() || hasTutorialBlock()) co_return;
        transfom_focus->setActive(true);
        playStep(0);
        gamePlay().isPlayingTutorial = true;
    }

    void showStep() override {
        const std::string_view words[] = {lesson_.buttonWord, lesson_.cellWord, "TUTORIAL_CONFIRM"};
        showFocus("hand");
        say(words[step]);
        transfom_focus->setPosition(focusPosition());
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
    case blockTutorialStage: return std::make_unique<TutorialStage6>();
    case shieldTutorialStage: return std::make_unique<TutorialStage7>();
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
