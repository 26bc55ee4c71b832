#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "shell/GameComponent.h"

namespace vantor {

class RecycleScrollView;
class ScrollView;
class Sprite;

/// A row of a `RecycleScrollView`, which tells the view when it comes into sight and goes out of it.
/// Properties: "background" (the path of the sprite that counts as the row; by default its own).
class RecycleListItem : public GameComponent {
public:
    virtual void SetData(const std::any& data, int dataIndex);
    virtual void Refresh() {}
    virtual void InScroll();
    virtual void OutScroll();

    int dataIndex() const { return m_dataIndex; }
    bool VerifyVisibility() const;

protected:
    void load(const Properties& properties) override;

private:
    friend class RecycleScrollView;

    void update() override;
    float currentMomentum() const;

    const ScrollView* m_panel = nullptr;
    Sprite* m_background = nullptr;
    RecycleScrollView* m_parent = nullptr;
    std::any m_data;
    int m_itemNumber = 0;
    int m_dataIndex = 0;
    bool m_visible = true;
};

/// Shows a list of any length with a fixed number of rows: those far out of sight move to the other end.
/// Its node has the `ScrollView`. Properties: "itemPrefab", "cellHeight" and "extraBuffer".
class RecycleScrollView : public GameComponent {
public:
    using DataList = std::vector<std::any>;

    /// Builds the rows anew, and shows the data from `startIndex` on.
    void Init(DataList dataList, int startIndex);
    /// For a list that has grown: the view stays where it is, and the rows in sight keep their items.
    void setDataList(DataList dataList);
    /// Refreshes every row in use.
    void ApplyData();
    int dataCount() const { return static_cast<int>(m_dataList.size()); }

    virtual void InScrollItem(RecycleListItem& /*item*/) {}
    virtual void OutScrollItem(RecycleListItem& /*item*/) {}

protected:
    void load(const Properties& properties) override;

private:
    friend class RecycleListItem;

    void InitPool();
    void SetPool(RecycleListItem& item);
    /// The pool must not be empty.
    RecycleListItem& GetPool();
    void fillFromPool();
    void InitItemWidthIndex(int dataIndex, int itemIndex);
    void ResetPosition();
    /// Recycles rows until half of the buffer lies before the first row in sight.
    void VisibleItem();
    void PrepareItemWidthIndex(int newIndex, int oldIndex);
    void PopulateItemWidthIndex(RecycleListItem& item, int dataIndex);

    ScrollView* m_scrollView = nullptr;
    std::string m_itemPrefab;
    /// The rows in use, by their numbers, and the free ones.
    std::vector<RecycleListItem*> m_inActiveList;
    std::vector<RecycleListItem*> m_deActiveList;
    /// From a data index to the number of its row. The indices have no gaps.
    std::map<int, int> m_dataTracker;
    DataList m_dataList;
    float m_cellHeight = 0;
    int m_viewSize = 5;
    int m_extraBuffer = 9;
    /// The item whose row lies on the view's node.
    int m_startIndex = 0;
};

}  // namespace vantor
