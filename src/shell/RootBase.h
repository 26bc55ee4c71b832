#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/FrameBase.h"

namespace vantor {

class SceneLoad;

enum class AlertButtonType { OK, OK_CANCEL, OK_CANCEL_COIN, CANCEL_BUTTON, NO_BUTTON, OK_REWARD };

enum class NOTIFICATION_TYPE { UPDATE_USER_INFO, UPDATE_ITEM_INFO, UPDATE_MULTI_OTHER_PLAYER_INFO };

/// A callback that may be empty.
using Action = std::function<void()>;

/// The root of a scene: it makes frames on first use, switches the main screen and stacks dialogs over it.
class RootBase : public GameComponent {
public:
    /// The root of the current scene; null, with an error logged, when it has none.
    static RootBase* GetRoot(Engine& engine);

    /// A dialog was open when this frame began, so the back key is not the main screen's.
    bool m_activatedModal = false;

    // Frames

    /// Shows a frame. One that cannot be made is logged and gives null.
    FrameBase* AttachFrame(FRAME_NAME name);
    /// Hides a dialog and returns it; null when it was not showing.
    FrameBase* DetachFrame(FRAME_NAME name);
    /// The frame, showing or not; null until it has been attached once.
    FrameBase* GetFrame(FRAME_NAME name) const;

    /// `if (auto* shop = root().attach<FrameModalShop>()) shop->onTap(1);`
    template <class Frame>
    Frame* attach() {
        return dynamic_cast<Frame*>(AttachFrame(Frame::frameName));
    }
    template <class Frame>
    Frame* frame() const {
        return dynamic_cast<Frame*>(GetFrame(Frame::frameName));
    }
    bool isShowing(FRAME_NAME name) const;

    FrameBase* GetActiveMainFrame() const { return m_ActiveMainFrame; }
    FrameBase* GetMostTopModal() const;
    /// The dialogs that are showing, bottom first.
    std::vector<FrameBase*> showingModals() const;
    int GetModalActiveCount() const;
    int GetMostTopDepth() const;
    void DetachAllFrame();
    void DetachAllModalFrame();

    /// There is one alert: a second call replaces the text, buttons and callbacks of the first.
    void ShowAlert(std::string_view message, AlertButtonType buttonType = AlertButtonType::OK,
                   Action confirm = {}, Action cancel = {}, std::int64_t coin = 0);

    virtual void Notify(NOTIFICATION_TYPE /*type*/, const std::any& /*value1*/ = {},
                        const std::any& /*value2*/ = {}) {}

    // Overlays

    /// A transparent overlay is not drawn, but still takes the pointer.
    void ShowLoading(bool flag, bool transparency = false);
    bool IsLoadingActive() const;
    void SetLoading(Node& loading);
    /// Hides the panel, whatever the flag says.
    void ShowMultiPlayCancelButton(bool flag);
    void SetMultiPlayCancelButton(Node& panel);
    /// An empty name hides the background picture.
    void SetBackground(std::string_view textureName);

    // Changing scenes

    void AsyncLoadScene(const std::string& scene);
    /// Fading in covers the screen. At the end `target` is sent the message `callback`.
    void FadeScreen(bool isFadeIn, Node* target = nullptr, std::string callback = {});
    void FadeInOutScreen(Node* target, std::string callback);

protected:
    RootBase();

    Node& cameraNode() const;

private:
    FrameBase* createFrame(FRAME_NAME name);
    Routine DelayAsyncLoadScene();
    void AsyncLoadSceneComplete();
    void CallbackFadeOut();

    /// In the order of their first attachment.
    std::vector<FrameBase*> m_listFrame;
    FrameBase* m_ActiveMainFrame = nullptr;
    Node* m_BackgroundTexture = nullptr;
    std::string m_TextureName;
    Node* m_Loading = nullptr;
    Node* m_MultiPlayCancelButton = nullptr;
    std::shared_ptr<SceneLoad> mAsyncOperation;
    Node* mCameraFade = nullptr;
    Ref<Node> FadeInOutScreenObject;
    std::string FadeInOutScreenMethod;
};

}  // namespace vantor
