#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/ui/ScrollView.h"

namespace vantor {

/// Makes the children of its node the pages of the `ScrollView` above it: the view comes to rest with one of
/// them in its middle, and a flick or a notch of the wheel turns one page. No properties.
class CenterOnChild : public Component {
public:
    /// The page that is in the middle or on its way there; null while there is none.
    Node* centredObject() const { return centred_; }
    void centerOn(Node& page);
    void centerOnAtOnce(Node& page);
    /// Goes that many pages on, or back, as far as there are any.
    void turn(int count);

private:
    friend class ScrollView;

    struct Page {
        Node* node;
        float position;
    };

    void load(const Properties& properties) override;
    void activated() override;
    void deactivated() override;
    void started() override { turn(0); }

    ScrollView& view() const { return *node().getInAncestors<ScrollView>(); }
    /// The children that are switched on, in the order in which they lie.
    std::vector<Page> pages() const;
    ScrollView::Range range() const;
    /// The index of the page that lies closest to a position.
    static int nearest(const std::vector<Page>& pages, float position);
    void centerOnNearest();
    void settle(float velocity);
    void turnWheel(float notches);

    Ref<Node> centred_;
    /// What a touchpad has turned short of a whole notch.
    float notches_ = 0;
};

}  // namespace vantor
