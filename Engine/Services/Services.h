#pragma once

namespace zk {

class Advertising;
class GameService;

// The process-wide platform services the game calls. The application installs them at start-up
// and keeps them alive while the engine runs; tests install fakes or recorders and put back what
// was there. Nothing is owned here.
class Services {
public:
    // Each throws std::logic_error when none is installed.
    static GameService& gameService();
    static Advertising& advertising();

    // Null uninstalls. Each returns the service it replaces.
    static GameService* SetGameService(GameService* service);
    static Advertising* SetAdvertising(Advertising* service);
};

}  // namespace zk
