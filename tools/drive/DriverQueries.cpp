/*
 * Answers queries by copying the running game's state into the structs of Reports.h, so the
 * results hold no pointers into the game, apart from the nodes that findNode and nodesNamed
 * return. None of the queries runs a frame, though any of them starts the game if it is not
 * running. Names are matched against the end of a node's path, whole names only. Reading the state
 * has a side effect: it empties the list of sounds that noteSound fills.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "drive/Driver.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameplay/GamePlayObject.h"
#include "shell/RootBase.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

// In these tables the position is the enumerator's value: 3 in this one reads "PLAY". A change to
// an enumeration needs the same change at the same place here, or later states go by wrong names.
constexpr std::array playStateNames = {"NONE",   "MULTI_LOADING_WAIT", "READY",        "PLAY",       "CLEAR",
                                       "DEAD",   "MULTI_WIN",          "MULTI_LOSE",   "MULTI_DRAW", "PAUSE",
                                       "RESUME", "SELECTED_ITEM",      "ATTACHED_ITEM"};
constexpr std::array playTypeNames = {"NONE",       "TUTORIAL_PLAY",   "NORMAL_PLAY",
                                      "MULTI_PLAY", "PLAYER_MAP_PLAY", "TOOL_PLAY"};
constexpr std::array ballStateNames = {"None",
                                       "Clear",
                                       "Dead",
                                       "ActionLeft",
                                       "ActionRight",
                                       "LaunchReady",
                                       "HorizontalLaunchFlighting",
                                       "PickLaunchFlighting",
                                       "Sticky",
                                       "DropItem"};
constexpr std::array actionStateNames = {"None", "DoubleJump_0", "DoubleJump_1", "Teleport", "PowerFul"};

std::string nameIn(const auto& names, auto enumerator) {
    // at() throws std::out_of_range for a value beyond the table, and for a negative one too,
    // which the cast turns into a huge index.
    return names.at(static_cast<std::size_t>(enumerator));
}

/// Only whole names count: "ok" is not the end of "dialog/button_ok".
bool pathEndsIn(const Node& node, std::string_view end) {
    if (!end.ends_with(node.name())) return false;
    end.remove_suffix(node.name().size());
    if (end.empty()) return true;
    // Moves one level up with the slash cut off. "dialog/button_ok" at a node button_ok leaves
    // "dialog/", so the parent must match "dialog". "my_button_ok" leaves "my_", which has no
    // slash at its end, and fails.
    return end.ends_with('/') && node.parent() && pathEndsIn(*node.parent(), end.substr(0, end.size() - 1));
}

/// The first node under `node` whose path ends in `path`, and is switched on. Sets `first` to the first of
/// any state. Called for each button that a script or a fuzzer presses, so it stops early, and it compares
/// `own`, the last name of the path, before the whole.
Node* firstActiveNamed(Node& node, std::string_view path, std::string_view own, Node*& first) {
    if (node.name() == own && pathEndsIn(node, path)) {
        if (node.isActive()) return &node;
        // An inactive match does not end the search, because an active one may follow; it is only
        // kept as the fallback for findNode.
        if (!first) first = &node;
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        if (Node* found = firstActiveNamed(node.child(i), path, own, first)) return found;
    }
    return nullptr;
}

/// The node's own, or else the first below it that is switched on.
template <class Widget>
const Widget* shownBy(const Node& node) {
    // The node's own widget counts even when the node is off; only the nodes below are checked for
    // that.
    const Widget* widget = node.get<Widget>();
    // Depth first, and over at the first find: a widget deep under an earlier child wins over one
    // directly on a later child.
    for (std::size_t i = 0; !widget && i < node.childCount(); ++i) {
        if (node.child(i).isActiveSelf()) widget = shownBy<Widget>(node.child(i));
    }
    return widget;
}

}  // namespace

GameState Driver::state() {
    const FrameBase* screen = root().GetActiveMainFrame();
    const MgrGamePlay& game = MgrGamePlay::Instance(engine());
    const UserData& user = UserData::instance(engine());
    GameState state{
        .scene = engine().sceneName(),
        .screen = std::string(nameOf(screen ? screen->GetFrameName() : FRAME_NAME::None)),
        .loading = root().IsLoadingActive(),
        .playState = nameIn(playStateNames, game.getGamePlayState()),
        .playType = nameIn(playTypeNames, game.getGamePlayType()),
        .ballState = nameIn(ballStateNames, game.getBallState()),
        .actionState = nameIn(actionStateNames, game.getBallActionState()),
        .ball = ball(),
        .stars = game.gainStarCount,
        .coins = user.getCoin(),
        .items = {user.playData.itemCount.begin(), user.playData.itemCount.end()},
    };
    for (const FrameBase* dialog : root().showingModals())
        state.dialogs.emplace_back(nameOf(dialog->GetFrameName()));
    // Unrolls the counted runs in order: "hit" with 3 and then "star" with 1 become hit, hit, hit,
    // star.
    for (const SoundRun& run : sounds_) state.sounds.insert(state.sounds.end(), run.count, run.name);
    // Without this the next call would report the same sounds again.
    sounds_.clear();
    return state;
}

BallState Driver::ball() {
    const VantorNew* ball = MgrGamePlay::Instance(engine()).ballObject;
    // With no ball the answer is all zeros, the same as for a ball at rest at the origin.
    if (!ball) return {};
    return {ball->position().x, ball->position().y, ball->currentVeclocity.x, ball->currentVeclocity.y};
}

std::vector<ObjectState> Driver::objects() {
    std::vector<ObjectState> objects;
    for (const GamePlayObject* object : MgrGamePlay::Instance(engine()).objectActivities.objects()) {
        // The list may hold objects that are switched off, so the report can be shorter than the
        // list.
        if (!object->node().isActive()) continue;
        objects.push_back({object->type, object->subType, object->x(), object->y(), object->position(),
                           std::string(object->shownSpriteName())});
    }
    return objects;
}

// Inactive matches are kept as well, so that clickOneOf can say that a node is not active instead
// of that there is none.
std::vector<Node*> Driver::nodesNamed(std::string_view name) {
    std::vector<Node*> nodes;
    engine().scene().forEach([&](Node& node) {
        if (pathEndsIn(node, name)) nodes.push_back(&node);
    });
    return nodes;
}

Node* Driver::findNode(std::string_view name) {
    Node* first = nullptr;
    // The last name starts after the last slash: "dialog/button_ok" gives "button_ok". Without a
    // slash rfind returns npos, which wraps to 0 when 1 is added, and the whole name is taken.
    Node* active = firstActiveNamed(engine().scene(), name, name.substr(name.rfind('/') + 1), first);
    return active ? active : first;
}

NodeState Driver::node(std::string_view name) {
    const Node* found = findNode(name);
    // Fails at once, where a click would wait. A node that exists but is inactive is no error; it
    // comes back with active false.
    if (!found) throw DriveError(fmt::format("there is no node {}", name));
    NodeState state{.active = found->isActive()};
    // The text stays empty when no label is found, which looks the same as a label without text.
    if (const Label* label = shownBy<Label>(*found)) state.text = label->text();
    if (const Sprite* sprite = shownBy<Sprite>(*found)) state.sprite = sprite->spriteName();
    return state;
}

std::vector<std::string> Driver::tree() {
    std::vector<std::string> paths;
    engine().scene().forEach([&](const Node& node) {
        if (node.isActive()) paths.push_back(node.path());
    });
    return paths;
}

}  // namespace vantor
