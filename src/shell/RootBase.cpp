/*
 * Keeps one frame per name in m_listFrame, created on demand under the camera node, and lets
 * AttachFrame and DetachFrame drive their OnEnter and OnLeave. A single main frame is current at a
 * time, while modals are ordered by the depth of their panels. Scene changes run as a chain: a
 * background load, a routine that waits for it, a fade, and a message sent back by name that
 * activates the scene. The names used in that chain must match those offered in the constructor.
 */
#include "shell/RootBase.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneLoad.h"
#include "engine/Templates.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "shell/Debug.h"
#include "shell/FrameModalAlert.h"
#include "shell/ScreenLayout.h"

namespace vantor {
namespace {

constexpr int firstModalDepth = 10;
constexpr Seconds fadeTime = 0.5s;
/// The progress at which a scene only waits to be activated.
constexpr float loadedProgress = 0.9f;

// Returns a reference, so AttachFrame can assign the panel's depth through it.
int& depthOf(const FrameBase* frame) {
    return frame->node().at<Panel>().depth;
}

bool isModal(const FrameBase* frame) {
    return frame->GetFrameType() == FRAME_TYPE::Modal;
}

bool isShowingModal(const FrameBase* frame) {
    return isModal(frame) && frame->IsActive();
}

// Returning null lets a caller log and give up in one statement.
FrameBase* refuse(std::string_view reason, FRAME_NAME name) {
    Debug::LogError(fmt::format("{} !!!!{}", reason, nameOf(name)));
    return nullptr;
}

}  // namespace

RootBase::RootBase() {
    offer("AsyncLoadSceneComplete", &RootBase::AsyncLoadSceneComplete);
    offer("CallbackFadeOut", &RootBase::CallbackFadeOut);
}

RootBase* RootBase::GetRoot(Engine& engine) {
    auto* root = engine.scene().get<RootBase>();
    if (!root) Debug::LogError("하나 이상의 RootBase  객체가 있어야 합니다. ");
    return root;
}

Node& RootBase::cameraNode() const {
    return node().at("2DCamera");
}

// Frames

FrameBase* RootBase::AttachFrame(FRAME_NAME name) {
    FrameBase* frame = GetFrame(name);
    if (!frame) frame = createFrame(name);
    if (!frame) return nullptr;

    switch (frame->GetFrameType()) {
    case FRAME_TYPE::Main:
        // The old main screen leaves before the new one enters. Attaching the current main frame
        // again also sends it OnLeave first.
        if (m_ActiveMainFrame) m_ActiveMainFrame->OnLeave();
        m_ActiveMainFrame = frame;
        break;
    case FRAME_TYPE::Sub: break;
    case FRAME_TYPE::Modal: {
        // The first modal gets depth 10, and one opened over it 11. Hidden modals are not
        // considered, so numbering starts again at 10 once none is showing.
        const FrameBase* top = GetMostTopModal();
        depthOf(frame) = top ? depthOf(top) + 1 : firstModalDepth;
        break;
    }
    case FRAME_TYPE::None: return refuse("AttachFrame: InvaildType", name);
    }
    // A frame that is already active is not entered twice; attaching a showing modal again only
    // raises its depth.
    if (!frame->IsActive()) frame->OnEnter();
    // Comes after OnEnter so that it overrides a scale set there.
    if (name == FRAME_NAME::ModalShop && isWideFoldable(engine())) frame->node().setScale(1);
    return frame;
}

FrameBase* RootBase::createFrame(FRAME_NAME name) {
    const std::string nodeName = fmt::format("Frame{}", nameOf(name));
    // A node already under the camera is reused before a prefab is tried, which covers frames
    // placed there beforehand and those dropped from the list by DetachAllFrame.
    Node* holder = cameraNode().find(nodeName);
    if (!holder) holder = engine().templates().instantiate("Prefabs/" + nodeName, cameraNode());
    if (!holder) return refuse("AttachFrame: No Prefabs", name);

    auto* frame = holder->get<FrameBase>();
    if (!frame) return refuse("AttachFrame: No Component", name);
    frame->OnInit(*this);
    // Listed only after OnInit, and only when the component exists. A failed attempt leaves no
    // entry, so the next AttachFrame tries again.
    m_listFrame.push_back(frame);
    return frame;
}

FrameBase* RootBase::DetachFrame(FRAME_NAME name) {
    // Also guarantees that GetFrame below finds the frame.
    if (!isShowing(name)) return nullptr;
    FrameBase* frame = GetFrame(name);
    if (frame->GetFrameType() == FRAME_TYPE::Main) {
        // A main frame goes only when another takes its place, so that the scene is not left
        // without one.
        return refuse("DetachFrame: MainType Frame Cannot Detach, Must Use AttachFrame", name);
    }
    frame->OnLeave();
    return frame;
}

FrameBase* RootBase::GetFrame(FRAME_NAME name) const {
    const auto found = std::ranges::find(m_listFrame, name, &FrameBase::GetFrameName);
    return found == m_listFrame.end() ? nullptr : *found;
}

bool RootBase::isShowing(FRAME_NAME name) const {
    const FrameBase* frame = GetFrame(name);
    return frame && frame->IsActive();
}

FrameBase* RootBase::GetMostTopModal() const {
    FrameBase* top = nullptr;
    for (FrameBase* frame : m_listFrame) {
        if (isShowingModal(frame) && (!top || depthOf(frame) > depthOf(top))) top = frame;
    }
    return top;
}

std::vector<FrameBase*> RootBase::showingModals() const {
    std::vector<FrameBase*> modals;
    std::ranges::copy_if(m_listFrame, std::back_inserter(modals), isShowingModal);
    // Frames of equal depth keep the order in which they were first attached.
    std::ranges::stable_sort(modals, {}, depthOf);
    return modals;
}

int RootBase::GetModalActiveCount() const {
    return static_cast<int>(std::ranges::count_if(m_listFrame, isShowingModal));
}

// Unlike GetMostTopModal, this counts hidden modals too. With none listed it gives 2; with a
// hidden one at depth 12 it gives 13.
int RootBase::GetMostTopDepth() const {
    int depth = 1;
    for (const FrameBase* frame : m_listFrame) {
        if (isModal(frame)) depth = std::max(depth, depthOf(frame));
    }
    return depth + 1;
}

void RootBase::DetachAllFrame() {
    // A copy, because a frame that leaves may attach another.
    for (FrameBase* frame : std::vector(m_listFrame)) {
        if (frame->IsActive() && frame->GetFrameType() != FRAME_TYPE::Main) frame->OnLeave();
    }
    // The nodes are not destroyed here. After this GetFrame finds nothing, and the next attachment
    // registers the frame afresh through createFrame.
    m_listFrame.clear();
}

void RootBase::DetachAllModalFrame() {
    // showingModals returns its own vector, so frames may come and go during the loop. They close
    // from the bottom up, and DetachFrame passes over one that has closed meanwhile.
    for (const FrameBase* frame : showingModals()) DetachFrame(frame->GetFrameName());
}

void RootBase::ShowAlert(std::string_view message, AlertButtonType buttonType, Action confirm, Action cancel,
                         std::int64_t coin) {
    auto* alert = attach<FrameModalAlert>();
    if (!alert) return;
    alert->SetData(message, buttonType, coin);
    alert->SetMethod(std::move(confirm), std::move(cancel));
}

// Overlays

void RootBase::ShowLoading(bool flag, bool transparency) {
    if (!m_Loading) return;
    m_Loading->setActive(flag);
    if (flag) m_Loading->at<Panel>().alpha = transparency ? 0 : 1;
}

bool RootBase::IsLoadingActive() const {
    return m_Loading && m_Loading->isActive();
}

void RootBase::SetLoading(Node& loading) {
    m_Loading = &loading;
    ShowLoading(false);
}

void RootBase::ShowMultiPlayCancelButton(bool /*flag*/) {
    if (m_MultiPlayCancelButton) m_MultiPlayCancelButton->setActive(false);
}

void RootBase::SetMultiPlayCancelButton(Node& panel) {
    m_MultiPlayCancelButton = &panel;
    ShowMultiPlayCancelButton(false);
}

void RootBase::SetBackground(std::string_view textureName) {
    if (!m_BackgroundTexture) return;
    m_BackgroundTexture->setActive(!textureName.empty());
    if (textureName.empty() || textureName == m_TextureName) return;
    m_TextureName = textureName;
    m_BackgroundTexture->at<Sprite>().setSprite(textureName);
}

// Changing scenes

void RootBase::AsyncLoadScene(const std::string& scene) {
    ShowLoading(true);
    mAsyncOperation = engine().loadSceneInBackground(scene);
    start(DelayAsyncLoadScene());
}

// Checks progress once a frame and starts the fade when the scene is ready, so the screen is
// covered before AsyncLoadSceneComplete lets the scene activate.
Routine RootBase::DelayAsyncLoadScene() {
    while (mAsyncOperation->progress() < loadedProgress) co_await nextFrame();
    if (!mAsyncOperation->isDone()) FadeScreen(true, &node(), "AsyncLoadSceneComplete");
}

void RootBase::AsyncLoadSceneComplete() {
    // The exchange empties the member as it hands over the load, so the finished operation is not
    // kept.
    std::exchange(mAsyncOperation, nullptr)->allowActivation();
    ShowLoading(false);
}

// The overlay is made on first use and then kept. A fade starts from the present alpha, not from a
// fixed end: from 0.4 towards 1, the halfway step gives 0.7.
void RootBase::FadeScreen(bool isFadeIn, Node* target, std::string callback) {
    if (!mCameraFade) mCameraFade = &engine().templates().require("Prefabs/CameraFade", cameraNode());
    float& alpha = mCameraFade->at<Panel>().alpha;
    const float goal = isFadeIn ? 1 : 0;
    engine().tweens().start(
        *mCameraFade, {.duration = fadeTime,
                       .ease = isFadeIn ? Ease::CircularIn : Ease::CircularOut,
                       .onStep = [&alpha, from = alpha, goal](float t) { alpha = std::lerp(from, goal, t); },
                       .onComplete =
                           [target = Ref(target), callback = std::move(callback)] {
                               // The target is held through Ref and tested only now, when the fade
                               // has ended.
                               if (target && !callback.empty()) target->send(callback);
                           }});
}

// The caller's target and message wait in members, because the first fade has to report to this
// root. CallbackFadeOut then passes them to the second fade. Another call before that replaces
// them.
void RootBase::FadeInOutScreen(Node* target, std::string callback) {
    FadeInOutScreenObject = target;
    FadeInOutScreenMethod = std::move(callback);
    FadeScreen(true, &node(), "CallbackFadeOut");
}

void RootBase::CallbackFadeOut() {
    FadeScreen(false, FadeInOutScreenObject, FadeInOutScreenMethod);
}

}  // namespace vantor
