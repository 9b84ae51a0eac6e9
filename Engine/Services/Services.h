#pragma once

namespace zk {

class Advertising;
class GameService;

// The platform services the game calls during a run: the ones the run's engine was handed (see
// RunSystems), or set for the current run by a test. Nothing is owned here.
class Services {
public:
    // Each throws std::logic_error when the run has none, or no run is going on.
    static GameService& gameService();
    static Advertising& advertising();

    // Replace the current run's service, null for none; throw std::logic_error when no run is
    // going on.
    static void SetGameService(GameService* service);
    static void SetAdvertising(Advertising* service);
};

}  // namespace zk
