#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Label.h"

namespace vantor {

/// A row that shows the name of a map file, and whose button hands over the file's path.
class StageFileListItem : public Component {
public:
    using Callback = std::function<void(const std::string& path)>;

    StageFileListItem() { offer("onClickOpen", &StageFileListItem::onClickOpen); }

    void setData(std::string path, Callback callback) {
        path_ = std::move(path);
        callback_ = std::move(callback);
        node().at<Label>("label_text").setText(path_.substr(path_.rfind('/') + 1));
    }

private:
    void onClickOpen() {
        if (callback_) callback_(path_);
    }

    std::string path_;
    Callback callback_;
};

}  // namespace vantor
