#pragma once

#include "editor/RecycleScrollView.h"
#include "editor/ResponseStageData.h"

namespace vantor {

/// The browser's list, which asks for the next page when its end draws near.
class PlayerMapScrollView : public RecycleScrollView {
public:
    void InScrollItem(RecycleListItem& item) override;
};

/// A row of the browser's list. Its data is a `ResponseStageData`.
class PlayMapListItem : public RecycleListItem {
public:
    PlayMapListItem() { offer("OnClick", &PlayMapListItem::OnClick); }

    void SetData(const std::any& data, int dataIndex) override;
    /// Marks the row of the map in the preview.
    void Refresh() override;
    void InScroll() override;

private:
    void OnClick();
    std::string author() const;

    ResponseStageData stageData;
};

/// A map's title as players may see it.
std::string shownTitle(Engine& engine, const ResponseStageData& map);

}  // namespace vantor
