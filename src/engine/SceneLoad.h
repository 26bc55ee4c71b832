#pragma once

#include <memory>
#include <string>

namespace vantor {

struct Blueprint;
class Resources;

/// A scene on its way from its file. It is read at once, but takes over only when that is allowed.
class SceneLoad {
public:
    SceneLoad(const Resources& resources, std::string name, bool inBackground);
    ~SceneLoad();

    const std::string& name() const { return name_; }
    /// 0 while the files are read, 0.9 while only the activation is left, then 1.
    float progress() const;
    bool isDone() const { return isDone_; }
    void allowActivation() { mayActivate_ = true; }

private:
    friend class Engine;
    struct Reading;

    bool isDue() const { return mayActivate_ && progress() > 0; }
    const Blueprint& finish();

    std::string name_;
    std::unique_ptr<Reading> reading_;
    bool mayActivate_ = false;
    bool isDone_ = false;
};

}  // namespace vantor
