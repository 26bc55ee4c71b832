/*
 * Writes JSON templates and scenes to a temporary folder and builds nodes from them. Keys in the
 * JSON name component types, which are registered with Templates first, and a component then reads
 * its own values in load(). Bell offers a handler by name and Rope asks for one by name, so
 * neither type has to know the other.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/SceneLoad.h"
#include "engine/Templates.h"
#include "engine/ui/Panel.h"
#include "support/Paths.h"

namespace vantor {
namespace {

struct Bell : Component {
    Bell() { offer("ring", &Bell::ring); }
    void ring(Node& sender) { rungBy = sender.name(); }
    std::string rungBy;
};

struct Rope : Component {
    void load(const Properties& properties) override {
        // A key that is not read here counts as a fault, as the case with length shows.
        properties.read("onPull", onPull);
        properties.read("color", color);
    }
    Handler onPull;
    Color color;
};

struct TemplatesTest : testing::Test {
    TemplatesTest() { engine.templates().add<Bell, Rope>(); }

    test::TempFolder folder;
    Engine engine{{.resourceFolder = folder.path(), .loadsInBackground = true}};
};

TEST_F(TemplatesTest, ATemplateOverridesTheOneItStartsFromAndFindsHandlersAboveIt) {
    folder.write("Base.json", R"({"Panel": {"depth": 3, "alpha": 0.5}, "children": [
        {"name": "rope", "position": [1, 2], "Rope": {"color": "#ff000080"}, "Panel": {}}]})");
    folder.write("Tower.json", R"({"template": "Base", "Panel": {"depth": 4}, "children": [
        {"name": "rope", "Rope": {"onPull": "ring"}, "Panel": null}, {"name": "door", "active": false}]})");
    // Added before the tower is built, since a handler name that nothing offers makes the build
    // fail.
    const Bell& bell = engine.scene().add<Bell>();

    const Node& tower = engine.templates().require("Tower", engine.scene());

    EXPECT_EQ(tower.name(), "Tower");
    // The depth is the tower's own and the alpha comes from the base. Children are matched by
    // name, and a null takes away the component that the base gave the rope.
    EXPECT_EQ(tower.at<Panel>().depth, 4);
    EXPECT_EQ(tower.at<Panel>().alpha, 0.5f);
    EXPECT_FALSE(tower.at("door").isActive());
    Node& rope = tower.at("rope");
    EXPECT_EQ(rope.position(), (Vec2{1, 2}));
    EXPECT_EQ(rope.get<Panel>(), nullptr);
    EXPECT_EQ(rope.at<Rope>().color, (Color{1, 0, 0, 128 / 255.f}));
    rope.at<Rope>().onPull({&rope});
    EXPECT_EQ(bell.rungBy, "rope");
}

TEST_F(TemplatesTest, AFaultNamesItsFileAndLeavesNoNodeBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Whistle": {}})", "Whistle"},
        {R"({"Rope": {"onPull": "toll"}})", "toll"},
        {R"({"Rope": {"length": 3}})", "length"},
        {R"({"Rope": {"color": "red"}})", "#rrggbb"},
        {R"({"position": "left"})", "position"},
        {R"({"children": [{"template": "Nowhere", "name": "x"}]})", "Nowhere"},
        {R"({"children": [{"template": "Bad", "name": "x"}]})", "contains itself"},
        {R"({"children": [{}]})", "name"},
        {R"({"name": )", "parse error"},
    };
    // Outer is what gets built but Bad is at fault, so the message has to name the inner file.
    folder.write("Outer.json", R"({"children": [{"name": "inner", "template": "Bad"}]})");
    for (const auto& [json, detail] : cases) {
        folder.write("Bad.json", json);
        Templates templates(engine.resources());
        // Only Rope is registered here, which makes Whistle an unknown key.
        templates.add<Rope>();
        EXPECT_THAT([&] { templates.instantiate("Outer", engine.scene()); },
                    testing::ThrowsMessage<ResourceError>(
                        AllOf(testing::StartsWith("Bad.json: "), testing::HasSubstr(detail))));
        EXPECT_EQ(engine.scene().childCount(), 0u);
    }
    // A missing template gives null when it is asked for directly, but is an error when another
    // template names it, as with Nowhere.
    EXPECT_EQ(engine.templates().instantiate("Missing", engine.scene()), nullptr);
    // The path leads out of the folder and back to a file that exists, and still gives nothing.
    EXPECT_EQ(engine.resources().read("../" + folder.path().filename().string() + "/Outer.json"),
              std::nullopt);
}

TEST_F(TemplatesTest, ABackgroundSceneWaitsForItsActivationAndServicesOutlastTheOldOne) {
    folder.write("Scenes/First.json", "{}");
    folder.write("Scenes/Second.json", R"({"Rope": {}})");
    engine.loadScene("First");
    const Ref<Node> first = &engine.scene();
    const Ref<Bell> service = &engine.get<Bell>();

    const auto load = engine.loadSceneInBackground("Second");
    while (load->progress() < 0.9f) engine.runFrame(10ms);
    // The scene is loaded but not yet allowed to take over, so a further frame must not change it.
    engine.runFrame(10ms);
    EXPECT_EQ(engine.sceneName(), "First");

    load->allowActivation();
    engine.runFrame(10ms);
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(engine.scene().get<Rope>(), nullptr);
    EXPECT_FALSE(first);
    // The service sits on a node of its own and not in the scene, so it survives the change that
    // empties the handle to the first scene.
    EXPECT_EQ(service.get(), &engine.get<Bell>());
    EXPECT_EQ(service->node().name(), "Bell");
}

}  // namespace
}  // namespace vantor
