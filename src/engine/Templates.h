#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace vantor {

struct Blueprint;
class Blueprints;
class Resources;

/// Makes nodes from JSON files. A scene or template is one node:
///
///     {
///       "template": "Prefabs/ui/Dialog",
///       "FrameModalAlert": {},
///       "children": [
///         { "name": "title", "position": [0, 120], "Label": { "word": "PAUSED" } },
///         { "name": "button_ok", "template": "Prefabs/ui/TextButton", "Button": { "onClick": "OnOK" } }
///       ]
///     }
///
/// - Lower-case keys are the node's: "name" (a root's default is the file's), "position", "scale",
/// "rotation",
///   "active", "tag" and "children".
/// - A capitalised key is a component, by its class name, with the properties that its header lists. Every
///   component also takes "enabled".
/// - "template" starts from another file. Properties replace those of its components one by one, a child with
///   the name of one of its children is merged into that, and null removes a property or a component.
class Templates {
public:
    explicit Templates(const Resources& resources);
    ~Templates();

    /// Lets templates use these components.
    template <class... T>
    void add() {
        (addType(typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }), ...);
    }

    /// Reads the template, if it has not been yet, and tells whether there is one.
    bool has(std::string_view path);

    /// Makes the template at a path such as "Prefabs/StageListItem" the parent's last child, or returns null
    /// when there is no such file. A malformed one is a `ResourceError` and leaves nothing behind.
    Node* instantiate(std::string_view path, Node& parent);
    /// For a template that has to exist.
    Node& require(std::string_view path, Node& parent);

private:
    friend class Engine;
    using Factory = std::unique_ptr<Component> (*)();

    void addType(const std::type_info& type, Factory factory);
    /// Fills a root that is still inactive, and tells whether its file wants it active.
    bool build(Node& root, const Blueprint& blueprint);
    bool create(Node& node, const Blueprint& blueprint);
    void load(Node& node, const Blueprint& blueprint);

    std::unique_ptr<Blueprints> blueprints_;
    std::map<std::string, Factory> factories_;
};

}  // namespace vantor
