#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zk {
class Engine;
}

// The `zelvik` program: reads the command line, sets up the data folder's log, store and
// platform services, loads the first scene, runs it on the chosen back end and prints what was
// asked at exit.
//
// Usage errors are written to `err` with the usage (exit 2), as are refusals before the run
// (exit 1); failures of the run itself (a scene that does not load, a screenshot that cannot be
// written, store changes still unwritten after the flush at quit) go to the engine log (exit 1).
// The store and services are the run's own, handed to its engine, and go with it; the log file
// and the asset override, which are the process's, are put back when it returns, so tests can
// run it in their own process.
class Application {
public:
    // The player behind --autoplay, called before every frame; empty where there is none.
    using Player = std::function<void(zk::Engine&)>;

    // `arguments` as main receives them, the program name first; --autoplay plays with the
    // game's built-in player.
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
    // The same with another player.
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const Player& player);
};
