#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

// A test component that writes every life call it receives into a shared journal, so tests
// can assert the order of calls across objects and frames.
class RecordingComponent : public zk::Component {
    ZK_COMPONENT(RecordingComponent)
public:
    static std::vector<std::string>& Journal();
    // A new live object carrying a recorder, labelled before its Awake runs.
    static RecordingComponent& Create(zk::World& world, const std::string& label,
                                      zk::Transform* parent = nullptr);

    std::string label = "rec";
    int number = 0;
    float speed = 0.0f;
    zk::ObjectRef link;
    std::vector<std::string> words;

    void VisitFields(zk::FieldVisitor& v) override {
        v.Field("label", label);
        v.Field("number", number);
        v.Field("speed", speed);
        v.Field("link", link);
        v.Field("words", words);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) { Journal().push_back(label + "." + call); }
};
