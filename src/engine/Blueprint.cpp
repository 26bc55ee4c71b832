/*
 * Turns template files into blueprints. `find` parses a file and hands its JSON to a `Reader`,
 * whose `merge` copies the template that a node names and lays the node's own keys over the copy.
 * That template is fetched through `find` again, so reads nest. Finished blueprints stay in
 * `read_`, which later calls answer from.
 */
#include "engine/Blueprint.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vantor {
namespace {

using Json = nlohmann::ordered_json;

/// Lays the nodes of one file over the templates that they refer to.
struct Reader {
    Blueprints& blueprints;
    const std::string& file;

    [[noreturn]] void fail(const std::string& problem) const { throw ResourceError(file + ": " + problem); }

    Property property(const std::string& key, const Json& value) const {
        using enum Property::Kind;
        if (value.is_boolean()) return {key, Switch, {value.get<bool>() ? 1.0 : 0.0}, {}, file};
        if (value.is_number()) return {key, Number, {value.get<double>()}, {}, file};
        if (value.is_string()) return {key, Text, {}, {value.get<std::string>()}, file};
        if (!value.is_array()) fail("\"" + key + "\" is no switch, number, text or list");
        // The first element decides for the whole list: [1, "a"] throws while it is converted, and
        // [] becomes `Texts` without entries.
        if (!value.empty() && value[0].is_number())
            return {key, Numbers, value.get<std::vector<double>>(), {}, file};
        return {key, Texts, {}, value.get<std::vector<std::string>>(), file};
    }

    void set(std::vector<Property>& properties, const std::string& key, const Json& value) const {
        // Dropping the old entry first keeps keys unique and lets null remove an inherited value.
        std::erase_if(properties, [&](const Property& old) { return old.key == key; });
        if (!value.is_null()) properties.push_back(property(key, value));
    }

    void mergeComponent(Blueprint& node, const std::string& type, const Json& json) const {
        auto component = std::ranges::find(node.components, type, &Blueprint::Component::type);
        // Inserted even for null, so that `erase` has an element to take. A component that was
        // already there keeps the file that introduced it.
        if (component == node.components.end()) component = node.components.insert(component, {type, file});
        if (json.is_null()) {
            node.components.erase(component);
            return;
        }
        if (!json.is_object()) fail("the component \"" + type + "\" is not an object");
        for (const auto& [key, value] : json.items()) set(component->properties, key, value);
    }

    void mergeChild(Blueprint& parent, const Json& json) const {
        const auto name = json.at("name").get<std::string>();
        const auto found = std::ranges::find(parent.children, name, &Blueprint::name);
        merge(found == parent.children.end() ? parent.children.emplace_back() : *found, json);
    }

    void merge(Blueprint& node, const Json& json) const {
        if (!json.is_object()) fail("a node is not an object");
        // Handled ahead of the loop, so the template lies beneath the other keys wherever it
        // stands in the file.
        if (json.contains("template")) {
            const auto path = json["template"].get<std::string>();
            const Blueprint* base = blueprints.find(path);
            if (!base) fail("unknown template \"" + path + "\"");
            node = *base;
        }
        node.file = file;
        for (const auto& [key, value] : json.items()) {
            if (key == "name") {
                node.name = value.get<std::string>();
            } else if (key == "children") {
                for (const Json& child : value) mergeChild(node, child);
            } else if (key[0] >= 'A' && key[0] <= 'Z') {
                mergeComponent(node, key, value);
            } else if (key != "template") {
                set(node.properties, key, value);
            }
        }
    }
};

}  // namespace

const Blueprint* Blueprints::find(std::string_view path) {
    const auto known = read_.find(path);
    if (known != read_.end() && known->second) return &*known->second;

    const std::string file = std::string(path) + ".json";
    const Reader reader{*this, file};
    if (known != read_.end()) reader.fail("the template contains itself");
    const auto text = resources_.read(file);
    if (!text) return nullptr;

    // The entry must exist before `merge`: if A names B and B names A, the inner `find` meets it
    // and fails instead of recursing forever. Nested insertions leave this map iterator valid.
    const auto entry = read_.emplace(path, std::nullopt).first;
    try {
        Blueprint blueprint;
        const Json json = Json::parse(*text);
        reader.merge(blueprint, json);
        // "UI/Button" gives "Button"; without a slash, `npos` + 1 is 0 and the whole path remains.
        // A name copied from a template is replaced too.
        if (!json.contains("name")) blueprint.name = path.substr(path.rfind('/') + 1);
        return &entry->second.emplace(std::move(blueprint));
    } catch (const Json::exception& error) {
        // Left in place, the empty entry would make a later `find` report a template that contains
        // itself.
        read_.erase(entry);
        reader.fail(error.what());
    } catch (const ResourceError&) {
        read_.erase(entry);
        throw;
    }
}

}  // namespace vantor
