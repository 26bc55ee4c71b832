#pragma once

#include <array>

#include "editor/ToolData.h"
#include "shell/FrameBase.h"
#include "shell/ScreenLayout.h"

namespace vantor {

class Label;
class RecycleScrollView;

/// The browser of shared maps: one list at a time, and a preview of the map that the player picked.
class FrameMainPlayerMaps : public MainFrame<FRAME_NAME::MainPlayerMaps> {
public:
    /// A cell of the preview, relative to one in play.
    static constexpr float GRID_MAP_SCALE_FACTOR = 0.39584f;

    FrameMainPlayerMaps();

    void OnInit(RootBase& root) override;
    void OnEnter() override;
    void OnLeave() override;

    /// Does what the button with that name does.
    void chooseMenu(std::string_view name);
    /// Loads the next page, unless something is loading, no page is left or the cache is full.
    void inScrollView();
    /// Previews a listed map, loading its text if need be.
    void selectMap(int id);

private:
    enum Tab { Newest, Shuffled, Rating, Own, TabCount };

    void load(const Properties& properties) override;
    void update() override;
    void focusChanged(bool hasFocus) override;
    ToolData& tools() const { return ToolData::instance(engine()); }

    void onClickMenus(Node& button);
    void onClickCurrentTab();
    void openTab(Tab tab);
    void askForSearch();
    void askToReport();
    void playSelected();
    void openEditor();
    bool canReport() const;

    /// Empties the list under the loading overlay, and returns the completion for the request that fills it.
    ToolData::Done beginList(bool isOwn);
    void refreshMaps();
    void EnableButton(Tab selectedIndex);
    void updateCountdown();

    // The preview

    void OnResetScreen();
    Routine previewCached(int id);
    void onSelectedGridMap(const ResponseStageData& entry);
    void drawPreview(const GridMapData& map);
    void hidePreviewObjects();
    void updateActivePriview();

    RecycleScrollView* scrollView = nullptr;
    Label* label_ratingTime = nullptr;
    /// Seconds until the server's next midnight.
    int ratingRemainTime = 0;
    std::array<Node*, TabCount> tabButtons{};
    Tab currentTab_ = Newest;
    AppliedScreenSize appliedSize_;
};

}  // namespace vantor
