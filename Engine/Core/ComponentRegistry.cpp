#include "Engine/Core/ComponentRegistry.h"

#include <map>
#include <stdexcept>

namespace zk {

namespace {
// Function-local so registrars running during static initialisation find it constructed.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
    // Process-wide: the component types are registered once, at static initialisation, and read
    // by every run. Function-local so those registrars find it constructed.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

void ComponentRegistry::Register(std::string_view name, Factory factory) {
    // emplace leaves an existing entry alone, so the first factory stays. Thrown from a registrar
    // during static initialisation, this error ends the program.
    if (!Table().emplace(std::string(name), std::move(factory)).second) {
        throw std::logic_error("component type registered twice: " + std::string(name));
    }
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const auto it = Table().find(name);
    if (it == Table().end()) {
        throw std::runtime_error("unknown component type \"" + std::string(name) + "\"");
    }
    return it->second();
}

bool ComponentRegistry::Has(std::string_view name) { return Table().contains(name); }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, factory] : Table()) names.push_back(name);
    return names;
}

}  // namespace zk
