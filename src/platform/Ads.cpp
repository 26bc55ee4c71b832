/*
 * Shows local PNG files in place of ads, as corner banners and as full-screen pictures.
 * `AdPictures` lists the folder once and decodes a file when its turn first comes; `Banner` and
 * `Interstitial` take one picture each on construction. A banner's view is created and destroyed
 * by `place` alone, which every change of visibility or room goes through. An interstitial gives
 * its picture away when shown, and its screen reports back through `onClosed`.
 */
#include "platform/Ads.h"

#include <algorithm>
#include <cmath>

#include "common/Text.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/draw/Picture.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "platform/Settings.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;

/// A banner shrunk further would hardly show what it advertises.
constexpr float smallestBannerScale = 0.5f;

Node& putOnScreen(Engine& engine, std::string_view path) {
    return engine.templates().require(path, Camera::current(engine)->node());
}

}  // namespace

AdPictures::AdPictures(Engine& engine) {
    const fs::path& folder = engine.get<Settings>().ads;
    if (folder.empty()) return;
    std::error_code error;
    // With the error code, a folder that cannot be read ends the loop instead of throwing, and the
    // files found so far are kept.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (toLower(entry->path().extension().string()) == ".png") files_.push_back(entry->path());
    }
    if (files_.empty()) logError("There are no PNG files to show as ads in " + folder.string());
    // Directory order is unspecified, so sorting is what makes the turns repeatable.
    std::ranges::sort(files_);
}

std::shared_ptr<const Picture> AdPictures::next(const std::string& unit) {
    const auto isOwn = [&](const fs::path& file) { return file.filename().string().starts_with(unit); };
    const bool hasOwn = std::ranges::any_of(files_, isOwn);
    for (std::size_t tried = 0; tried < files_.size(); ++tried) {
        // Skipped files use up turns too. With a1, b1 and b2, unit "b" skips a1 at turn 0 and gets
        // b1, then b2 at turn 2, then passes a1 again.
        const fs::path& file = files_[turns_[unit]++ % files_.size()];
        if (hasOwn && !isOwn(file)) continue;
        if (auto picture = decoded(file)) return picture;
    }
    return nullptr;
}

std::shared_ptr<const Picture> AdPictures::decoded(const fs::path& file) {
    // The entry goes in as null before decoding, so a damaged file stays null and is logged only
    // once.
    const auto [entry, isNew] = decoded_.try_emplace(file);
    if (!isNew) return entry->second;
    if (const auto picture = Picture::readPng(file)) {
        entry->second = std::make_shared<Picture>(*picture);
    } else {
        logError("The ad " + file.string() + " is damaged or too large");
    }
    return entry->second;
}

Banner::Banner(Engine& engine, BannerDef def)
    : engine_(engine), def_(std::move(def)), picture_(engine.get<AdPictures>().next(def_.unit)) {}

void Banner::show() {
    isShown_ = true;
    place();
}

void Banner::hide() {
    isShown_ = false;
    place();
}

void Banner::fitWithin(Vec2 room) {
    room_ = room;
    place();
}

void Banner::place() {
    const Vec2 room = room_ - Vec2{std::abs(def_.offset.x), std::abs(def_.offset.y)};
    // Infinite room gives scale 1. A 320x50 banner with 240x100 left after the offset gets min(1,
    // 0.75, 2) = 0.75, so 240x37.5.
    const float scale = std::min({1.0f, room.x / def_.size.x, room.y / def_.size.y});
    if (!isShown_ || !picture_ || scale < smallestBannerScale) {
        if (Node* view = std::exchange(view_, nullptr)) view->destroy();
        return;
    }
    if (!view_) {
        const bool isLeft = def_.corner == BannerDef::Corner::TopLeft;
        view_ = &putOnScreen(engine_, isLeft ? "Prefabs/ads/LeftBanner" : "Prefabs/ads/RightBanner");
        view_->at<Panel>().depth = def_.depth;
        view_->at<Image>().picture = picture_;
        Anchor& anchor = view_->at<Anchor>();
        anchor.pixelOffset = def_.offset;
        anchor.reposition();
    }
    view_->at<Image>().size = def_.size * scale;
}

Interstitial::Interstitial(Engine& engine, const std::string& unit)
    : engine_(engine), picture_(engine.get<AdPictures>().next(unit)) {}

void Interstitial::show() {
    // Without a picture nothing opens, and the closed handlers do not run either.
    if (!isLoaded()) return;
    const Node& view = putOnScreen(engine_, "Prefabs/ads/Interstitial");
    view.at<Image>("picture").picture = std::exchange(picture_, nullptr);
    // The handlers are moved out before the first one runs, so the loop touches no member even if
    // a handler destroys this object.
    view.at<InterstitialScreen>().onClosed = [this] {
        for (const auto& handler : std::exchange(closedHandlers_, {})) handler();
    };
}

InterstitialScreen::InterstitialScreen() {
    offer("close", &InterstitialScreen::close);
}

void InterstitialScreen::close() {
    // `onClosed` is a member used after this, so `destroy` has to leave the component intact until
    // the call returns.
    node().destroy();
    onClosed();
}

void InterstitialScreen::activated() {
    engine().input().withholdKeyboard(true);
}

void InterstitialScreen::deactivated() {
    engine().input().withholdKeyboard(false);
}

void InterstitialScreen::update() {
    // `activated` has withheld the keyboard, so the key has to be asked for among the withheld
    // ones.
    if (engine().input().wasWithheld(Key::Escape)) close();
}

}  // namespace vantor
