/*
 * Reads a scene's blueprint through a shared future, on another thread or, when deferred, inside
 * `finish` on the thread that calls it.
 */
#include "engine/SceneLoad.h"

#include <future>

#include "engine/Blueprint.h"

namespace vantor {

struct SceneLoad::Reading {
    std::shared_future<Blueprint> blueprint;
};

SceneLoad::SceneLoad(const Resources& resources, std::string name, bool inBackground)
    : name_(std::move(name)), reading_(std::make_unique<Reading>()) {
    // Captures copies, since the reading may outlast the constructor's arguments.
    const auto read = [resources, path = "Scenes/" + name_] {
        Blueprints blueprints(resources);
        if (const Blueprint* scene = blueprints.find(path)) return *scene;
        throw ResourceError(resources.folder() + "/" + path + ".json: no such file");
    };
    reading_->blueprint = std::async(inBackground ? std::launch::async : std::launch::deferred, read);
}

SceneLoad::~SceneLoad() = default;

float SceneLoad::progress() const {
    if (isDone_) return 1;
    // A deferred read never reports a timeout, so it counts as 0.9 before it has begun.
    return reading_->blueprint.wait_for(std::chrono::seconds(0)) == std::future_status::timeout ? 0 : 0.9f;
}

const Blueprint& SceneLoad::finish() {
    isDone_ = true;
    // Rethrows whatever the reading threw; `isDone_` is set by then.
    return reading_->blueprint.get();
}

}  // namespace vantor
