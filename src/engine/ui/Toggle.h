#pragma once

#include "engine/ui/Button.h"

namespace vantor {

/// A button that a click checks and unchecks, before its "onClick" runs.
/// Properties: a button's, "checked" and "mark" (the path of the node that shows while it is checked).
class Toggle : public Button {
public:
    bool isChecked() const { return isChecked_; }
    /// Runs no handler.
    void setChecked(bool checked);

private:
    void load(const Properties& properties) override;
    void awake() override { setChecked(isChecked_); }
    void clicked() override;

    Node* mark_ = nullptr;
    bool isChecked_ = false;
};

}  // namespace vantor
