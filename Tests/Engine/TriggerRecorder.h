#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

// A test component that writes "label<-other" into a shared journal for every trigger call,
// then runs an optional action, so tests can assert who heard which contact, in what order.
class TriggerRecorder : public zk::Component {
    ZK_COMPONENT(TriggerRecorder)
public:
    static std::vector<std::string>& Journal();

    std::string label = "rec";
    std::function<void(zk::Collider2D& other)> onEnter;

    void VisitFields(zk::FieldVisitor& v) override { v.Field("label", label); }
    void OnTriggerEnter2D(zk::Collider2D& other) override;
};
