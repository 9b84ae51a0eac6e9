/*
 * Copies a component's fields with two visitors: Take has a Collector append each visited value to
 * a list, and ApplyTo has an Applier hand the values back in the same order. Values are matched by
 * position and type; names serve only the error text. VisitFields must therefore list the same
 * fields in the same order on both components.
 */
#include "Engine/Core/FieldSnapshot.h"

#include <stdexcept>

#include "Engine/Core/Component.h"

namespace zk {

namespace {

class Collector final : public FieldVisitor {
public:
    explicit Collector(std::vector<FieldSnapshot::Value>& out) : out_(out) {}
    void Field(std::string_view, bool& v) override { out_.emplace_back(v); }
    // Enumerations arrive here too, as FieldVisitor converts them to int before the call.
    void Field(std::string_view, int& v) override { out_.emplace_back(v); }
    void Field(std::string_view, float& v) override { out_.emplace_back(v); }
    void Field(std::string_view, std::string& v) override { out_.emplace_back(v); }
    void Field(std::string_view, Vec3& v) override { out_.emplace_back(v); }
    void Field(std::string_view, Color& v) override { out_.emplace_back(v); }
    void Field(std::string_view, ObjectRef& v) override { out_.emplace_back(v); }
    void Field(std::string_view, TextAsset& v) override { out_.emplace_back(v); }
    void Field(std::string_view, std::vector<float>& v) override { out_.emplace_back(v); }
    void Field(std::string_view, std::vector<std::string>& v) override { out_.emplace_back(v); }
    void Field(std::string_view, std::vector<ObjectRef>& v) override { out_.emplace_back(v); }

private:
    std::vector<FieldSnapshot::Value>& out_;
};

class Applier final : public FieldVisitor {
public:
    Applier(const std::vector<FieldSnapshot::Value>& in, const FieldSnapshot::Remap& remap)
        : in_(in), remap_(remap) {}
    void Field(std::string_view n, bool& v) override { v = Next<bool>(n); }
    void Field(std::string_view n, int& v) override { v = Next<int>(n); }
    void Field(std::string_view n, float& v) override { v = Next<float>(n); }
    void Field(std::string_view n, std::string& v) override { v = Next<std::string>(n); }
    void Field(std::string_view n, Vec3& v) override { v = Next<Vec3>(n); }
    void Field(std::string_view n, Color& v) override { v = Next<Color>(n); }
    // ComponentRef fields also come this way, through their inner ObjectRef, so component links
    // are remapped like object links.
    void Field(std::string_view n, ObjectRef& v) override { v = remap_(Next<ObjectRef>(n)); }
    void Field(std::string_view n, TextAsset& v) override { v = Next<TextAsset>(n); }
    void Field(std::string_view n, std::vector<float>& v) override {
        v = Next<std::vector<float>>(n);
    }
    void Field(std::string_view n, std::vector<std::string>& v) override {
        v = Next<std::vector<std::string>>(n);
    }
    void Field(std::string_view n, std::vector<ObjectRef>& v) override {
        v = Next<std::vector<ObjectRef>>(n);
        for (auto& ref : v) ref = remap_(ref);
    }

private:
    template <class T>
    const T& Next(std::string_view name) {
        // Asking for an int where a float is stored, or for a third value when two were taken,
        // throws. Fields already set by then keep their new values.
        if (index_ >= in_.size() || !std::holds_alternative<T>(in_[index_])) {
            throw std::logic_error("field list changed while copying: " + std::string(name));
        }
        return std::get<T>(in_[index_++]);
    }

    // Both references are borrowed from the caller of ApplyTo, so an Applier must not outlive that
    // call.
    const std::vector<FieldSnapshot::Value>& in_;
    const FieldSnapshot::Remap& remap_;
    std::size_t index_ = 0;
};

}  // namespace

FieldSnapshot FieldSnapshot::Take(Component& component) {
    // The component cannot be const, because VisitFields hands out mutable references even when
    // they are only read.
    FieldSnapshot snapshot;
    Collector collector(snapshot.values_);
    component.VisitFields(collector);
    return snapshot;
}

void FieldSnapshot::ApplyTo(Component& component, const Remap& remap) const {
    Applier applier(values_, remap);
    component.VisitFields(applier);
}

}  // namespace zk
