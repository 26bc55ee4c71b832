#pragma once

#include <functional>
#include <string>
#include <utility>

namespace vantor {

/// The service through which labels turn the keys in templates into the player's language.
class Words {
public:
    using Source = std::function<std::string(const std::string& key)>;

    /// Labels that exist already follow. Until there is a source, a word is its key.
    void setSource(Source source) {
        source_ = std::move(source);
        ++revision_;
    }

    std::string lookUp(const std::string& key) const { return source_ ? source_(key) : key; }
    /// Changes with the source.
    int revision() const { return revision_; }

private:
    Source source_;
    int revision_ = 0;
};

}  // namespace vantor
