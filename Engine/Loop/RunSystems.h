#pragma once

namespace zk {

class Advertising;
class AnalyticsSink;
class GameService;
class ServiceQueue;
class Store;

// The systems a run is handed when its engine is made, in one place: the engine gives each to
// the static calls that reach it (Prefs, Services, Analytics, ServiceQueue::Main) for as long as
// the run goes on. None is owned: whoever makes the engine keeps them alive until it has gone,
// since components' OnDestroy and the last flush still reach them. A null entry leaves the run
// without that system (a call to it throws, or Analytics writes to the log), except the queue:
// without one the run makes its own.
struct RunSystems {
    // Flushed on scene loads, pause and quit, ticked each frame, and the one Prefs reads and
    // writes.
    Store* store = nullptr;
    GameService* gameService = nullptr;
    Advertising* advertising = nullptr;
    AnalyticsSink* analytics = nullptr;
    // Where the services post their completions; the engine pumps it every frame. The services
    // are given it when they are made, so it is made before them and goes after them.
    ServiceQueue* queue = nullptr;
};

}  // namespace zk
