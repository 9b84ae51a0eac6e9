/*
 * Checks how JSON scene and template files turn into live objects, and how faulty or oversized
 * files are refused. Each test writes files into a scratch folder that the asset lookup tries
 * first, loads a scene through the engine or a template through the loader, then inspects the
 * resulting objects, the recorded callbacks or the error text. The override folder and the
 * callback journal are static state, so the fixture resets them around each test. The two refusal
 * tests load a good scene first, because a failed load has to leave it as it was.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/SceneLoader.h"
#include "Engine/Loop/Engine.h"
#include "Tests/Engine/RecordingComponent.h"
#include "Tests/Engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Scene and template files written into a scratch asset folder that takes precedence over
// the game's own, the way a level designer tries a file without rebuilding.
class SceneFilesTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the engine already exists when the scratch
    // folder starts to take precedence; a file only has to be written before the load that reads
    // it. The journal is static, so entries left by an earlier test would otherwise show up in the
    // exact comparisons below.
    SceneFilesTest() {
        fs::create_directories(folder / "Scenes");
        fs::create_directories(folder / "Templates");
        zk::Assets::SetOverrideDir(folder.path());
        RecordingComponent::Journal().clear();
    }
    ~SceneFilesTest() override { zk::Assets::ClearOverrideDir(); }

    // Creates the parent folders as well, so a path such as Scenes/Common/Battle.json works
    // although the constructor makes only Scenes and Templates.
    void WriteAsset(const std::string& relative, const std::string& text) {
        fs::create_directories((folder / relative).parent_path());
        TempFolder::Write(folder / relative, text);
    }

    // Gives the message of a failed load, or a fixed text when the load succeeds. No expected
    // message contains that text, so an unexpected success fails the caller's search. Only
    // std::runtime_error is caught; another exception type fails the test.
    std::string LoadError(const std::string& scene) {
        try {
            engine.LoadSceneNow(scene);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no error";
    }

    TempFolder folder;
    zk::Engine engine;
};

// The link names its target by a path that starts at the template's own root, which lets a copy
// point it at its own Light. Position and rotation differ from zero so that a copy that lost them
// would be noticed.
constexpr const char* kUfoTemplate = R"({
  "name": "Ufo", "tag": "Enemy", "layer": "Target", "position": [1, 2, 0], "rotation": [0, 0, 90],
  "components": [{"type": "RecordingComponent", "label": "ufo", "number": 3, "link": {"ref": "Ufo/Light"}}],
  "children": [{"name": "Light", "position": [0, 1, 0]}]
})";

TEST_F(SceneFilesTest, SceneObjectsGetTheirValuesAndLinks) {
    WriteAsset("Templates/Ufo.json", kUfoTemplate);
    WriteAsset("Scenes/Battle.json", R"({"objects": [
      {"name": "Controller", "tag": "GameController", "components": [
        {"type": "RecordingComponent", "label": "ctl", "speed": 2.5, "words": ["a", "b"],
         "link": {"template": "Ufo"}}]},
      {"name": "Planet", "position": [0, 3, 0], "scale": [2, 2, 1], "children": [
        {"name": "Ring", "active": false, "position": [1, 0, 0]}]}
    ]})");
    engine.LoadSceneNow("Battle");

    auto* controller = zk::GameObject::FindWithTag("GameController");
    ASSERT_NE(controller, nullptr);
    auto* rec = controller->GetComponent<RecordingComponent>();
    EXPECT_EQ(rec->speed, 2.5f);
    EXPECT_EQ(rec->words, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(rec->link);
    EXPECT_TRUE(rec->link->isTemplate());
    EXPECT_EQ(rec->link->tag(), "Enemy") << "a template's tag is readable without a copy";
    EXPECT_EQ(zk::GameObject::FindWithTag("Enemy"), nullptr) << "templates are not in the scene";

    EXPECT_EQ(zk::GameObject::Find("Planet/Ring"), nullptr) << "switched-off objects are not found";
    // Find skips inactive objects, so Ring is fetched as the last live object; this relies on the
    // loader creating it after Controller and Planet.
    auto& ring = *engine.world().liveObjects().back();
    EXPECT_EQ(ring.path(), "Planet/Ring");
    // Ring's local x of 1 is doubled by Planet's scale and added to Planet's place: (0 + 2 × 1, 3
    // + 0, 0).
    EXPECT_EQ(ring.transform().position(), (zk::Vec3{2, 3, 0}));
    // There are no "ufo" entries because the component inside the template was not woken, and no
    // Start because no frame has run.
    EXPECT_EQ(RecordingComponent::Journal(),
              (std::vector<std::string>{"ctl.Awake", "ctl.OnEnable"}));
}

TEST_F(SceneFilesTest, ACopyKeepsTheTemplatesPlaceTagLayerAndFields) {
    WriteAsset("Templates/Ufo.json", kUfoTemplate);
    zk::GameObject& ufo = zk::SceneLoader::Template(engine.world(), "Ufo");
    auto& parent = engine.world().CreateObject("Parent");
    parent.transform().setPosition({10, 0, 0});

    // With true the copy keeps the template's place in the world instead of taking it as relative
    // to the parent. The parent stands at x = 10, so x = 1 below means a local x of -9; read as
    // relative, it would come out as 11.
    zk::GameObject& copy = zk::Instantiate(ufo, &parent.transform(), true);
    EXPECT_FALSE(copy.isTemplate());
    EXPECT_EQ(copy.tag(), "Enemy");
    EXPECT_EQ(copy.layer(), *zk::ProjectSettings::Get().PhysicsLayer("Target"));
    const zk::Vec3 p = copy.transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(copy.transform().rotation().Rotate({1, 0, 0}).y, 1.0f, 1e-5f)
        << "turned 90 degrees";
    auto* rec = copy.GetComponent<RecordingComponent>();
    EXPECT_EQ(rec->number, 3);
    ASSERT_TRUE(rec->link);
    EXPECT_EQ(rec->link->path(), "Parent/Ufo/Light")
        << "a link inside the copied tree reaches the copy";
    EXPECT_FALSE(rec->link->isTemplate());
    // The template was loaded in this test too, yet only one Awake and one OnEnable appear: those
    // of the copy.
    EXPECT_EQ(RecordingComponent::Journal(),
              (std::vector<std::string>{"ufo.Awake", "ufo.OnEnable"}));
}

TEST_F(SceneFilesTest, ABadFileNamesItselfAndLeavesTheCurrentSceneAlone) {
    WriteAsset("Scenes/Good.json", R"({"objects": [{"name": "Keeper"}]})");
    WriteAsset("Scenes/Syntax.json", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}");
    WriteAsset("Scenes/Tag.json", R"({"objects": [{"name": "A", "tag": "Enemies"}]})");
    WriteAsset("Scenes/Layer.json", R"({"objects": [{"name": "A", "layer": "Menu"}]})");
    WriteAsset("Scenes/Type.json",
               R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    WriteAsset(
        "Scenes/Field.json",
        R"({"objects": [{"name": "A", "components": [{"type": "RecordingComponent", "nmber": 1}]}]})");
    WriteAsset(
        "Scenes/Kind.json",
        R"({"objects": [{"name": "A", "components": [{"type": "RecordingComponent", "number": 1.5}]}]})");
    WriteAsset(
        "Scenes/Link.json",
        R"({"objects": [{"name": "A", "components": [{"type": "RecordingComponent", "link": {"ref": "B"}}]}]})");
    WriteAsset("Scenes/Loop.json", R"({"objects": [{"name": "A", "template": "Loop"}]})");
    WriteAsset("Templates/Loop.json",
               R"({"name": "L", "children": [{"name": "C", "template": "Loop"}]})");
    // Deep enough to overflow the stack of a reader that followed it.
    std::string deep = R"({"objects": [)";
    for (int level = 0; level < 20000; ++level) deep += R"({"name": "A", "children": [)";
    deep += R"({"name": "Leaf"})";
    for (int level = 0; level < 20000; ++level) deep += "]}";
    WriteAsset("Scenes/Deep.json", deep + "]}");
    WriteAsset("Scenes/List.json", "[]");
    WriteAsset("Scenes/Null.json", "null");
    WriteAsset("Scenes/Number.json", "42");
    WriteAsset("Scenes/Typo.json", R"({"objets": [{"name": "A"}]})");
    // The overrides key is allowed in the scene that is loaded but not in a part it includes, even
    // when its list is empty. The error has to name the included file, not the one that was asked
    // for.
    WriteAsset("Scenes/PartOverrides.json", R"({"include": ["PartWithOverrides"]})");
    WriteAsset("Scenes/PartWithOverrides.json", R"({"objects": [], "overrides": []})");
    WriteAsset("Scenes/Nul.json", std::string("{\"objects\": []}\n\0{\"name\": \"B\"}", 30));
    WriteAsset("Templates/Nul.json", std::string("{\"name\": \"T\"}\0garbage", 21));
    WriteAsset("Scenes/NulTemplate.json", R"({"objects": [{"name": "A", "template": "Nul"}]})");
    engine.LoadSceneNow("Good");

    // Expected texts are searched for as parts of the message, so some of them give only its
    // beginning. Missing has no file at all, while ../Scenes/Good would lead back to a file that
    // exists and still has to be reported as not found.
    const struct {
        const char* scene;
        const char* expected;
    } cases[] = {
        {"Syntax", "Scenes/Syntax.json:2: "},
        {"Tag", "Scenes/Tag.json: object \"A\": unknown tag \"Enemies\""},
        {"Layer", "Scenes/Layer.json: object \"A\": unknown layer \"Menu\""},
        {"Type", "Scenes/Type.json: object \"A\": unknown component type \"Nope\""},
        {"Field",
         "Scenes/Field.json: object \"A\", component RecordingComponent: unknown field \"nmber\""},
        {"Kind",
         "Scenes/Kind.json: object \"A\", component RecordingComponent: field \"number\": expected "
         "a whole number"},
        {"Link",
         "Scenes/Link.json: object \"A\", component RecordingComponent: field \"link\": links to "
         "no object \"B\""},
        {"Loop", "Templates/Loop.json: template includes itself"},
        {"Deep", "Scenes/Deep.json: object \"A\": objects nest deeper than 100 levels"},
        {"List", "Scenes/List.json: the top level is a JSON array, not an object"},
        {"Null", "Scenes/Null.json: the top level is a JSON null, not an object"},
        {"Number", "Scenes/Number.json: the top level is a JSON number, not an object"},
        {"Typo",
         "Scenes/Typo.json: unknown top-level key \"objets\" (known: \"include\", "
         "\"objects\", \"overrides\")"},
        {"PartOverrides", "Scenes/PartWithOverrides.json: unknown top-level key \"overrides\""},
        {"Nul", "Scenes/Nul.json:2: syntax error at line 2, column 1: a NUL byte"},
        {"NulTemplate", "Templates/Nul.json:1: syntax error at line 1, column 14: a NUL byte"},
        {"Missing", "asset not found: Scenes/Missing.json"},
        {"../Scenes/Good", "asset not found: Scenes/../Scenes/Good.json"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError(c.scene);
        EXPECT_NE(error.find(c.expected), std::string::npos)
            << "expected \"" << c.expected << "\", got \"" << error << "\"";
        // Stops at the first case that loses the scene, since the later cases need Keeper to be
        // there.
        ASSERT_NE(zk::GameObject::Find("Keeper"), nullptr)
            << c.scene << " replaced the current scene";
        EXPECT_EQ(engine.world().liveObjects().size(), 1u) << c.scene << " left objects behind";
    }
}

// Each file within the limits, together past them: the loader must count across the files.
TEST_F(SceneFilesTest, LimitsHoldAcrossTemplateFiles) {
    const auto placing = [](const std::string& name) {
        return R"({"name": "P", "template": ")" + name + R"("})";
    };
    // 600 files each nesting 99 levels, the innermost placing the next: 59,400 levels in all.
    constexpr int kDeepFiles = 600;
    for (int file = 0; file < kDeepFiles; ++file) {
        std::string text;
        // 98 wrappers plus the innermost entry make 99 levels, so a single file stays just under
        // the limit of 100.
        for (int level = 0; level < 98; ++level) text += R"({"name": "L", "children": [)";
        text += file + 1 < kDeepFiles ? placing("Deep" + std::to_string(file + 1))
                                      : R"({"name": "Leaf"})";
        for (int level = 0; level < 98; ++level) text += "]}";
        WriteAsset("Templates/Deep" + std::to_string(file) + ".json", text);
    }
    // 20,000 files each standing for the next one, at one level.
    constexpr int kRelayFiles = 20000;
    for (int file = 0; file < kRelayFiles; ++file) {
        WriteAsset("Templates/Relay" + std::to_string(file) + ".json",
                   file + 1 < kRelayFiles ? placing("Relay" + std::to_string(file + 1))
                                          : R"({"name": "End"})");
    }
    // Each file holds two copies of the one before: 2^40 objects at the top.
    WriteAsset("Templates/Twice0.json", R"({"name": "One"})");
    // Twice40 needs only 41 small files, yet each step doubles what the one before makes, so file
    // sizes and nesting stay low while the object count does not.
    for (int file = 1; file <= 40; ++file) {
        const std::string before = "Twice" + std::to_string(file - 1);
        WriteAsset(
            "Templates/Twice" + std::to_string(file) + ".json",
            R"({"name": "T", "children": [)" + placing(before) + "," + placing(before) + "]}");
    }
    for (const char* top : {"Deep0", "Relay0", "Twice40"}) {
        WriteAsset("Scenes/" + std::string(top) + ".json",
                   R"({"objects": [)" + placing(top) + "]}");
    }
    WriteAsset("Scenes/Good.json", R"({"objects": [{"name": "Keeper"}]})");
    engine.LoadSceneNow("Good");

    // Each case names the file in which its limit is crossed. Deep0 fills 99 levels, so the 100
    // run out inside Deep1; Relay0 to Relay99 are the 100 files allowed, and Relay100 is one too
    // many.
    const struct {
        const char* scene;
        const char* expected;
    } cases[] = {
        {"Deep0",
         "Scenes/Deep0.json: Templates/Deep1.json: object \"L\": objects nest deeper than 100 "
         "levels, templates included"},
        {"Relay0",
         "Scenes/Relay0.json: Templates/Relay100.json: templates load templates more than 100 "
         "files deep"},
        {"Twice40",
         "Scenes/Twice40.json: Templates/Twice15.json: object \"P\": one load makes more than "
         "100000 objects, templates included"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError(c.scene);
        EXPECT_NE(error.find(c.expected), std::string::npos)
            << "expected \"" << c.expected << "\", got \"" << error << "\"";
        ASSERT_NE(zk::GameObject::Find("Keeper"), nullptr) << c.scene << " replaced the scene";
        EXPECT_EQ(engine.world().liveObjects().size(), 1u) << c.scene << " left objects behind";
    }
}

TEST_F(SceneFilesTest, ALoadReplacesTheSceneButKeepsObjectsKeptAcrossLoads) {
    WriteAsset("Scenes/One.json",
               R"({"objects": [{"name": "Old"}, {"name": "Music", "tag": "Music"}]})");
    WriteAsset("Scenes/Two.json", R"({"objects": [{"name": "New"}]})");
    engine.LoadSceneNow("One");
    // Has to come before the load that replaces the scene. Old gets no such mark and shows what
    // happens without it.
    zk::DontDestroyOnLoad(*zk::GameObject::FindWithTag("Music"));
    zk::SceneManager::LoadScene("Two");
    EXPECT_NE(zk::GameObject::Find("Old"), nullptr)
        << "a requested load waits for the end of the frame";
    engine.Frame(0.02f);
    EXPECT_EQ(zk::GameObject::Find("Old"), nullptr);
    EXPECT_NE(zk::GameObject::Find("New"), nullptr);
    EXPECT_NE(zk::GameObject::FindWithTag("Music"), nullptr);
    EXPECT_EQ(engine.sceneName(), "Two");
}

// The template brings components with numbers 1 and 2. The scene's first entry pairs with the
// first and sets nothing, the second turns 2 into 20, and the third has no partner left and
// becomes a new component with 30. The override counts from zero and is applied after that, so
// index 2 reaches the added one.
TEST_F(SceneFilesTest, EntriesOfOneTypeMatchTheCopysComponentsInOrderThenAddMore) {
    WriteAsset("Templates/Bar.json", R"({"name": "Bar", "components": [
      {"type": "RecordingComponent", "number": 1}, {"type": "RecordingComponent", "number": 2}]})");
    WriteAsset("Scenes/Top.json", R"({"objects": [{"name": "Top", "template": "Bar", "components": [
      {"type": "RecordingComponent"}, {"type": "RecordingComponent", "number": 20},
      {"type": "RecordingComponent", "number": 30}]}],
      "overrides": [{"object": "Top", "component": "RecordingComponent", "index": 2,
                     "fields": {"label": "third"}}]})");
    engine.LoadSceneNow("Top");
    const auto recorders = zk::GameObject::Find("Top")->GetComponents<RecordingComponent>();
    ASSERT_EQ(recorders.size(), 3u);
    EXPECT_EQ(recorders[0]->number, 1) << "an entry without fields leaves the copy's value";
    EXPECT_EQ(recorders[1]->number, 20);
    EXPECT_EQ(recorders[2]->number, 30);
    EXPECT_EQ(recorders[2]->label, "third");
}

// The included part sets number to 1 and does not mention Planet; the override in the including
// scene sets 3 and adds a link to an object of its own. Overrides therefore have to be applied
// once the objects of both files exist. Include names are relative to Scenes and carry no
// extension.
TEST_F(SceneFilesTest, SharedScenePartsAreIncludedAndOverridden) {
    WriteAsset(
        "Scenes/Common/Battle.json",
        R"({"objects": [{"name": "Controller", "components": [{"type": "RecordingComponent", "number": 1}]}]})");
    WriteAsset("Scenes/Planet3.json",
               R"({"include": ["Common/Battle"], "objects": [{"name": "Planet"}],
      "overrides": [{"object": "Controller", "component": "RecordingComponent",
                     "fields": {"number": 3, "link": {"ref": "Planet"}}}]})");
    engine.LoadSceneNow("Planet3");
    auto* rec = zk::GameObject::Find("Controller")->GetComponent<RecordingComponent>();
    EXPECT_EQ(rec->number, 3);
    EXPECT_EQ(rec->link->name(), "Planet");
}

}  // namespace
