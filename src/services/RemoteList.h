#pragma once

#include <functional>
#include <string>

#include "platform/GameServices.h"

namespace vantor {

/// A scrolling list whose rows come from the server. Until they do it shows a spinner, and a message when
/// there are none. Properties: "row" (a template).
class RemoteList : public Component {
public:
    /// Empties the list, and returns the callback that fills it. A reply that has been overtaken by another
    /// call, or that finds the list hidden, is dropped.
    template <class Entry>
    GameServices::ListCallback<Entry> reload(std::function<void(Node& row, const Entry&)> fillRow) {
        clear();
        return [list = Ref(this), query = ++query_, fillRow](std::optional<std::vector<Entry>> entries) {
            if (!list || list->query_ != query) return;
            if (entries) {
                for (const Entry& entry : *entries) fillRow(list->addRow(), entry);
            }
            list->finish(entries.has_value());
        };
    }

private:
    void load(const Properties& properties) override;
    void deactivated() override { ++query_; }

    Node& rows() const;
    void clear();
    Node& addRow();
    void finish(bool wasAnswered);

    std::string rowTemplate_;
    int query_ = 0;
};

}  // namespace vantor
