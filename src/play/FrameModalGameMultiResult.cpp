/*
 * Shows the outcome of a match and offers two ways on. setData stores the actions and picks
 * picture and word by the result number, and may be called again on an open dialog to change the
 * outcome. Escape takes the same path as the menu button.
 */
#include "play/FrameModalGameMultiResult.h"

#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace vantor {
namespace {

constexpr struct {
    std::string_view sprite;
    std::string_view word;
} results[] = {
    {"multi_txt_win", "MATCH_WIN"}, {"multi_txt_lose", "MATCH_LOSE"}, {"multi_txt_draw", "MATCH_DRAW"}};

}  // namespace

FrameModalGameMultiResult::FrameModalGameMultiResult() {
    offer("onClickButton", &FrameModalGameMultiResult::onClickButton);
}

void FrameModalGameMultiResult::setData(Action menu, Action again, int type) {
    callback0 = std::move(menu);
    callback1 = std::move(again);
    // The actions are already stored here, so an unknown type leaves the old picture and word but
    // working buttons.
    if (type < 0 || type >= std::ssize(results)) return;
    node().at<Sprite>("panel_result/sprite_word").setSprite(results[type].sprite);
    node().at<Label>("panel_result/label_result").setWord(results[type].word);
}

void FrameModalGameMultiResult::Escape() {
    FrameBase::Escape();
    onClickButton(node().at("button_menu"));
}

void FrameModalGameMultiResult::onClickButton(Node& obj) {
    if (obj.name() == "button_menu") {
        callback0();
    } else if (obj.name() == "button_retry") {
        callback1();
    } else {
        // Other objects neither close the dialog nor make a sound.
        return;
    }
    detach();
    playFX("sn1");
}

}  // namespace vantor
