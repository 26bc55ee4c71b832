#pragma once

#include <string>

#include "engine/Math.h"
#include "shell/GameComponent.h"
#include "shell/ScreenLayout.h"

namespace vantor {

class Camera;

/// The state of the whole app, and its start-up.
class RootData : public GameComponent {
public:
    static RootData& instance(Engine& engine);

    RootBase* m_root = nullptr;
    /// These two are null until the scene "Game" is up.
    Camera* m_camera = nullptr;
    Node* m_gridMapView = nullptr;
    std::string m_deviceToken;
    bool m_isInitData = false;
    /// Which of the two community links the lobby shows.
    bool m_isFacebookCommunity = false;
    bool m_onSound = false;
    bool m_onPush = false;
    float m_orthographicSize = 1;
    /// Both are the virtual screen: 720 units high, and as wide as the aspect makes it.
    Vec2 m_manualSize{1280, 720};
    Vec2 m_realScreenSize{1280, 720};
    /// The player has been told in this run that the progress could not be saved.
    bool m_toldOfFailedSave = false;
    /// The start-up trail that the debug overlay shows.
    std::string logStr;

    /// Each scene's root calls it; all but the foldable's screen reset happens once.
    void initData();
    /// Follows the screen's size, and lets the grid have as many columns as now fit.
    void ScreenReset();

    /// Today's attendance reward is still due.
    bool canAttend() const;

    /// In seconds since 1970.
    void setServerTime(double t);
    /// The server's clock, advanced by game time: in seconds since 1970, and since its day began.
    double getCurrentTime() const;
    double getCurrentDayOfTime() const;

    void setSoundState(bool flag);
    void setPushstate(bool flag) { m_onPush = flag; }
    /// Opens the game's page in the store.
    void goMarket();

private:
    void update() override;
    void loadTexts();
    /// Returns the number of whole cells that fit across.
    int measureScreen();

    AppliedScreenSize appliedSize_;
    double serverTime = 0;
    /// The game time at which `serverTime` was set.
    Seconds time{};
};

}  // namespace vantor
