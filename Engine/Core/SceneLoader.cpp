#include "Engine/Core/SceneLoader.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Assets.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/SceneFieldReader.h"
#include "Engine/Core/World.h"

namespace zk {

namespace {

using json = nlohmann::json;

const std::set<std::string, std::less<>> kNodeKeys{"name",     "tag",      "layer", "active",
                                                   "position", "rotation", "scale", "components",
                                                   "children", "template"};

// Walks over object trees recurse, so a runaway nesting (a damaged or generated file) is refused
// while reading rather than overflowing the stack later; real scenes nest a handful of levels.
// Levels are counted through the templates placed, whose trees hang at the place they fill.
constexpr int kMaxDepth = 100;
// Templates loading templates recurse too, even when each one only stands for the next.
constexpr std::size_t kMaxTemplateChain = 100;
// The objects one load may make, templates loaded on the way included: a template that places
// two copies of the one before, file after file, doubles its objects with every file.
constexpr long long kMaxObjects = 100000;

// The run's loads under way: the outermost one and the templates it loads, one inside another.
struct LoadsUnderWay {
    // Loads begun and not yet over, and the objects they have made.
    int open = 0;
    long long made = 0;
    // The templates being loaded, so that one including itself is caught.
    std::set<std::string, std::less<>> templates;
};

LoadsUnderWay& Loads() { return RunState::Current().part<LoadsUnderWay>(); }

// Counts the objects made by the outermost load under way and the templates it loads.
class ObjectBudget {
public:
    ObjectBudget() {
        LoadsUnderWay& loads = Loads();
        if (loads.open++ == 0) loads.made = 0;
    }
    ~ObjectBudget() { --Loads().open; }
    ObjectBudget(const ObjectBudget&) = delete;
    ObjectBudget& operator=(const ObjectBudget&) = delete;

    static void Spend(long long objects) {
        LoadsUnderWay& loads = Loads();
        loads.made += objects;
        if (loads.made > kMaxObjects) {
            throw std::runtime_error("one load makes more than " + std::to_string(kMaxObjects) +
                                     " objects, templates included");
        }
    }
};

struct TreeShape {
    long long objects = 0;
    int levels = 0;
};

TreeShape ShapeOf(const GameObject& root) {
    TreeShape shape{1, 1};
    for (const Transform* child : root.transform().children()) {
        const TreeShape below = ShapeOf(child->gameObject());
        shape.objects += below.objects;
        shape.levels = std::max(shape.levels, below.levels + 1);
    }
    return shape;
}

[[noreturn]] void TooDeep() {
    throw std::runtime_error("objects nest deeper than " + std::to_string(kMaxDepth) +
                             " levels, templates included");
}

// The template of that name, its root standing `depth` levels down where it is placed.
GameObject& LoadTemplate(World& world, std::string_view templateName, int depth);

constexpr std::string_view kTemplateFolder = "Templates/";

std::string FilePath(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name) + ".json";
}

json ParseFile(const std::string& asset) {
    const std::string text = Assets::ReadText(asset);
    try {
        return JsonText::Parse(text);
    } catch (const JsonSyntaxError& e) {
        throw std::runtime_error(asset + ":" + std::to_string(e.line()) + ": " + e.what());
    }
}

// A key the loader does not read would be a typo ({"objets": ...}) that leaves the scene empty.
const json& CheckTopLevel(const std::string& asset, const json& doc,
                          std::initializer_list<std::string_view> keys) {
    if (!doc.is_object()) {
        throw std::runtime_error(asset + ": the top level is a JSON " + doc.type_name() +
                                 ", not an object");
    }
    for (const auto& [key, value] : doc.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            std::string known;
            for (std::string_view name : keys)
                known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
            throw std::runtime_error(asset + ": unknown top-level key \"" + key +
                                     "\" (known: " + known + ")");
        }
    }
    return doc;
}

const json& Member(const json& node, const char* key, json::value_t type, const json& fallback) {
    const auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (it->type() != type)
        throw std::runtime_error(std::string("\"") + key + "\" has the wrong type");
    return *it;
}

// Builds object trees from file entries in two passes: objects and components first, fields
// second, so that links may point at any object of the files being loaded.
class TreeBuilder {
public:
    TreeBuilder(World& world, bool templates) : world_(world), templates_(templates) {}

    // Field entries are read after the whole tree is built, so the documents must outlive
    // the building.
    const json& Keep(json doc) { return documents_.emplace_back(std::move(doc)); }

    void BuildRoots(const std::string& file, const json& doc) {
        static const json kEmpty = json::array();
        const json& objects = Member(doc, "objects", json::value_t::array, kEmpty);
        for (const json& node : objects) Build(file, node, nullptr);
    }

    // A template's root, `depth` levels down where it is placed.
    GameObject& BuildRoot(const std::string& file, const json& node, int depth) {
        return Build(file, node, nullptr, depth);
    }

    void ApplyOverrides(const std::string& file, const json& doc) {
        static const json kEmpty = json::array();
        for (const json& entry : Member(doc, "overrides", json::value_t::array, kEmpty)) {
            const std::string path = entry.value("object", "");
            GameObject* object = FindByPath(path);
            if (!object)
                throw std::runtime_error(file + ": override names no object \"" + path + "\"");
            Component& component =
                ComponentOf(file, *object, entry.value("component", ""), entry.value("index", 0));
            pending_.push_back({&component, &entry.at("fields"), file});
        }
    }

    void ResolveFields() {
        for (const Pending& p : pending_) {
            try {
                if (const auto enabled = p.fields->find("enabled"); enabled != p.fields->end()) {
                    p.component->setEnabledWithoutCalls(enabled->get<bool>());
                }
                SceneFieldReader reader(*p.fields, [&](const json& link) { return Resolve(link); });
                p.component->VisitFields(reader);
                reader.CheckAllUsed();
            } catch (const std::exception& e) {
                throw std::runtime_error(p.file + ": object \"" + p.component->gameObject().path() +
                                         "\", component " + std::string(p.component->typeName()) +
                                         ": " + e.what());
            }
        }
        pending_.clear();
    }

    void Abandon() {
        for (GameObject* root : roots_) world_.Discard(*root);
        roots_.clear();
    }

    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    struct Pending {
        Component* component;
        const json* fields;
        std::string file;
    };

    GameObject& Build(const std::string& file, const json& node, Transform* parent, int depth = 1) {
        const std::string name = node.value("name", "");
        try {
            return BuildChecked(file, node, parent, depth);
        } catch (const std::exception& e) {
            // An error inside a template names its file already; a chain of templates placing
            // templates would otherwise repeat every file and object on the way to it.
            const std::string_view what = e.what();
            if (what.starts_with(file) || what.starts_with(kTemplateFolder)) throw;
            throw std::runtime_error(file + ": object \"" + name + "\": " + e.what());
        }
    }

    GameObject& BuildChecked(const std::string& file, const json& node, Transform* parent,
                             int depth) {
        if (!node.is_object()) throw std::runtime_error("an object entry must be a JSON object");
        if (depth > kMaxDepth) TooDeep();
        for (const auto& [key, unused] : node.items()) {
            if (!kNodeKeys.contains(key)) throw std::runtime_error("unknown key \"" + key + "\"");
        }
        GameObject& object = MakeObject(node, parent, depth);
        // Registered at once, so a failure further down still lets Abandon find it.
        if (!parent) roots_.push_back(&object);
        ApplyPlainValues(node, object);
        static const json kEmpty = json::array();
        std::map<std::string, int> seen;
        for (const json& entry : Member(node, "components", json::value_t::array, kEmpty)) {
            const std::string type = entry.value("type", "");
            Component& component = ComponentOf(file, object, type, seen[type]++);
            pending_.push_back({&component, &entry, file});
        }
        for (const json& child : Member(node, "children", json::value_t::array, kEmpty)) {
            Build(file, child, &object.transform(), depth + 1);
        }
        return object;
    }

    GameObject& MakeObject(const json& node, Transform* parent, int depth) {
        const std::string name = node.value("name", "");
        if (const auto tmpl = node.find("template"); tmpl != node.end()) {
            if (!tmpl->is_string()) throw std::runtime_error("\"template\" must name a template");
            GameObject& original = LoadTemplate(world_, tmpl->get<std::string>(), depth);
            // A template already loaded may have been placed higher up before.
            const TreeShape shape = ShapeOf(original);
            if (depth - 1 + shape.levels > kMaxDepth) TooDeep();
            ObjectBudget::Spend(shape.objects);
            GameObject& copy = CopyWithoutCalls(original, parent, templates_);
            if (!name.empty()) copy.setName(name);
            return copy;
        }
        if (name.empty()) throw std::runtime_error("an object needs a name");
        ObjectBudget::Spend(1);
        return templates_ ? world_.CreateTemplateObject(name, parent)
                          : world_.CreateObject(name, parent);
    }

    static void ApplyPlainValues(const json& node, GameObject& object) {
        if (const auto tag = node.find("tag"); tag != node.end())
            object.setTag(tag->get<std::string>());
        if (const auto layer = node.find("layer"); layer != node.end()) {
            const auto index = ProjectSettings::Get().PhysicsLayer(layer->get<std::string>());
            if (!index)
                throw std::runtime_error("unknown layer \"" + layer->get<std::string>() + "\"");
            object.setLayer(*index);
        }
        if (const auto active = node.find("active"); active != node.end()) {
            object.SetActiveWithoutCalls(active->get<bool>());
        }
        Transform& t = object.transform();
        if (const auto p = node.find("position"); p != node.end())
            t.setLocalPosition(SceneFieldReader::ReadVec3(*p));
        if (const auto r = node.find("rotation"); r != node.end()) {
            t.setLocalRotation(Quat::Euler(SceneFieldReader::ReadVec3(*r)));
        }
        if (const auto s = node.find("scale"); s != node.end())
            t.setLocalScale(SceneFieldReader::ReadVec3(*s));
    }

    // The n-th entry of a type sets fields of the object's n-th component of that type, which
    // a template copy may already have; past those, entries add components. So an object can
    // carry several components of one type (the top bar's tunes) and still adjust a copy.
    static Component& ComponentOf(const std::string& file, GameObject& object,
                                  const std::string& type, int occurrence) {
        for (const auto& existing : object.components()) {
            if (existing->typeName() == type && occurrence-- == 0) return *existing;
        }
        if (!ComponentRegistry::Has(type)) {
            throw std::runtime_error(file + ": object \"" + object.path() +
                                     "\": unknown component type \"" + type + "\"");
        }
        return object.AttachWithoutCalls(ComponentRegistry::Create(type));
    }

    ObjectRef Resolve(const json& link) {
        if (link.is_null()) return {};
        if (!link.is_object())
            throw std::runtime_error("expected {\"ref\": path}, {\"template\": name} or null");
        if (const auto t = link.find("template"); t != link.end()) {
            return ObjectRef(&LoadTemplate(world_, t->get<std::string>(), 1));
        }
        const std::string path = link.value("ref", "");
        GameObject* target = FindByPath(path);
        if (!target) throw std::runtime_error("links to no object \"" + path + "\"");
        return ObjectRef(target);
    }

    GameObject* FindByPath(std::string_view path) const {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        for (GameObject* root : roots_) {
            if (root->name() != head) continue;
            if (slash == std::string_view::npos) return root;
            if (Transform* found = root->transform().Find(path.substr(slash + 1)))
                return &found->gameObject();
        }
        return nullptr;
    }

    World& world_;
    bool templates_;
    // Opens the count for the outermost load; the templates it loads spend from the same one.
    const ObjectBudget budget_;
    std::vector<GameObject*> roots_;
    std::vector<Pending> pending_;
    std::deque<json> documents_;
};

}  // namespace

void SceneLoader::Load(World& world, std::string_view sceneName) {
    const std::string file = FilePath("Scenes", sceneName);
    TreeBuilder builder(world, false);
    try {
        const json& doc =
            CheckTopLevel(file, builder.Keep(ParseFile(file)), {"include", "objects", "overrides"});
        static const json kEmpty = json::array();
        for (const json& include : Member(doc, "include", json::value_t::array, kEmpty)) {
            const std::string part = FilePath("Scenes", include.get<std::string>());
            // A part is built first, so it has nothing to include or override.
            builder.BuildRoots(part,
                               CheckTopLevel(part, builder.Keep(ParseFile(part)), {"objects"}));
        }
        builder.BuildRoots(file, doc);
        builder.ApplyOverrides(file, doc);
        builder.ResolveFields();
    } catch (const std::exception& e) {
        builder.Abandon();
        const std::string what = e.what();
        throw std::runtime_error(what.starts_with("Scenes/") ? what : file + ": " + what);
    }
    world.ClearScene(builder.roots());
    for (GameObject* root : builder.roots()) world.Activate(*root);
}

GameObject& SceneLoader::Template(World& world, std::string_view templateName) {
    return LoadTemplate(world, templateName, 1);
}

namespace {

GameObject& LoadTemplate(World& world, std::string_view templateName, int depth) {
    const std::string name(templateName);
    if (const auto it = world.templateCache().find(name); it != world.templateCache().end()) {
        if (GameObject* cached = world.Resolve(it->second)) return *cached;
    }
    const std::string file = FilePath("Templates", name);
    std::set<std::string, std::less<>>& loading = Loads().templates;
    if (loading.contains(name)) throw std::runtime_error(file + ": template includes itself");
    if (loading.size() >= kMaxTemplateChain) {
        throw std::runtime_error(file + ": templates load templates more than " +
                                 std::to_string(kMaxTemplateChain) + " files deep");
    }
    loading.insert(name);
    TreeBuilder builder(world, true);
    try {
        GameObject& root = builder.BuildRoot(file, builder.Keep(ParseFile(file)), depth);
        builder.ResolveFields();
        loading.erase(name);
        world.templateCache()[name] = root.id();
        return root;
    } catch (...) {
        loading.erase(name);
        builder.Abandon();
        throw;
    }
}

}  // namespace

}  // namespace zk
