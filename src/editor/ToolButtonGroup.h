#pragma once

#include <vector>

#include "engine/Math.h"
#include "shell/GameComponent.h"

namespace vantor {

/// A button of the editor's palette, which shows its current item and drops down a panel with the others.
///
/// The buttons in its child "panel" are the items. An item's name ends in "_KIND" or "_KIND:SUBKIND", and its
/// tag is the word that the panel's caption shows for it.
class ToolButtonGroup : public GameComponent {
public:
    ToolButtonGroup();

    static int getObjType(const Node& item);
    static int getObjSubType(const Node& item);

    /// Lays out the panel, and makes the first item the current one.
    void onEnter();
    /// Makes that item the current one, if the group has it.
    void showItem(int type, int subType);
    void open();
    /// The group stays marked if its current item is of that kind.
    void close(int currentType);

private:
    void load(const Properties& properties) override;
    void update() override;
    void onPressItem();
    void onPressListItem(Node& item);
    void take(const Node& item);
    void tellEditor() const;
    void showPanel(bool show);
    void fitBacking(Vec2 pitch);

    Node* panel = nullptr;
    Node* sprite_icon = nullptr;
    Node* sprite_background = nullptr;
    Node* sprite_selected = nullptr;
    int selectedObjType = 0;
    int selectedObjSubType = 0;
    std::vector<Node*> items_;
    const Node* currentItem_ = nullptr;
};

}  // namespace vantor
