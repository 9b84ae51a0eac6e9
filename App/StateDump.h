#pragma once

#include <ostream>

namespace zk {
class Engine;
class Store;
}  // namespace zk

// The end-of-run listings of --dump-store and --dump-scene, one record a line, fields separated
// by tabs. Backslash, tab, carriage return and line feed inside a field are written as \\, \t, \r
// and \n, so that every record stays on its line whatever a name or text holds.
class StateDump {
public:
    // KEY<TAB>TYPE<TAB>VALUE, sorted by key; values as the store file spells them.
    static void Store(const zk::Store& store, std::ostream& out);
    // The scene's name, then PATH<TAB>TAG<TAB>ACTIVE<TAB>X,Y,Z for each live object in creation
    // order: ACTIVE is 1 when active in the hierarchy, else 0; X,Y,Z the world position with
    // three decimals ("-0.000" is written "0.000").
    static void Scene(zk::Engine& engine, std::ostream& out);
};
