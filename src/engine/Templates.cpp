/*
 * Builds node trees from blueprints in two passes. `create` makes all nodes and components of the
 * tree, then `load` gives the components their properties, so a property can refer to any node or
 * handler in the tree, even one that comes later. The root stays inactive until both passes are
 * through.
 */
#include "engine/Templates.h"

#include "engine/Blueprint.h"
#include "engine/Properties.h"

namespace vantor {

Templates::Templates(const Resources& resources) : blueprints_(std::make_unique<Blueprints>(resources)) {}

Templates::~Templates() = default;

bool Templates::has(std::string_view path) {
    return blueprints_->find(path);
}

Node* Templates::instantiate(std::string_view path, Node& parent) {
    const Blueprint* blueprint = blueprints_->find(path);
    if (!blueprint) return nullptr;
    Node& node = parent.addChild(blueprint->name, false);
    try {
        // `build` returns the "active" wish of the blueprint; it is applied last, when every
        // component has been loaded.
        node.setActive(build(node, *blueprint));
    } catch (const ResourceError&) {
        // A half-built node must not stay under the parent, so it goes before the error is passed
        // on.
        node.destroy();
        throw;
    }
    return &node;
}

Node& Templates::require(std::string_view path, Node& parent) {
    if (Node* node = instantiate(path, parent)) return *node;
    throw ResourceError(std::string(path) + ".json: no such file");
}

void Templates::addType(const std::type_info& type, Factory factory) {
    factories_[className(type)] = factory;
}

bool Templates::build(Node& root, const Blueprint& blueprint) {
    // Set before `create`, because `Properties::fail` may ask a node for its source.
    root.source_ = blueprint.file;
    const bool active = create(root, blueprint);
    load(root, blueprint);
    return active;
}

bool Templates::create(Node& node, const Blueprint& blueprint) {
    const Properties properties(blueprint.properties, node);
    // Stays true when the template does not mention "active".
    bool active = true;
    properties.read("active", active);
    properties.read("position", node.local_.position);
    properties.read("scale", node.local_.scale);
    properties.read("rotation", node.local_.rotation);
    properties.read("tag", node.tag_);
    properties.failOnUnread();

    for (const auto& component : blueprint.components) {
        const auto factory = factories_.find(component.type);
        // Only types registered with `addType` can be built; the name must match what `className`
        // gives.
        if (factory == factories_.end()) {
            throw ResourceError(component.file + ": unknown component \"" + component.type + "\"");
        }
        node.add(factory->second());
    }
    for (const Blueprint& childBlueprint : blueprint.children) {
        Node& child = node.addChild(childBlueprint.name, false);
        child.setActive(create(child, childBlueprint));
    }
    return active;
}

void Templates::load(Node& node, const Blueprint& blueprint) {
    for (std::size_t i = 0; i < blueprint.components.size(); ++i) {
        // Matches by index: `create` added the components and children in the blueprint's order,
        // and that order must still hold here.
        Component& component = *node.components_[i];
        const Properties properties(blueprint.components[i].properties, node);
        properties.read("enabled", component.isEnabled_);
        component.load(properties);
        // Checked after the component's own `load`, since the keys it reads are known only then.
        properties.failOnUnread();
    }
    for (std::size_t i = 0; i < blueprint.children.size(); ++i) load(node.child(i), blueprint.children[i]);
}

}  // namespace vantor
