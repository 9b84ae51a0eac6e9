/*
 * Finds the platform services in the current run's state, where the pointers start out null. Both
 * getters go through Installed, which turns a missing run and an unset pointer into the same kind
 * of std::logic_error, while the setters need a run to store into.
 */
#include "Engine/Services/Services.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/RunState.h"

namespace zk {

namespace {

// The services of a run.
struct RunServices {
    GameService* gameService = nullptr;
    Advertising* advertising = nullptr;
};

RunServices* CurrentServices() {
    RunState* run = RunState::CurrentOrNull();
    return run ? &run->part<RunServices>() : nullptr;
}

// The member pointer picks the field, so one body serves both getters; `what` only completes the
// error message.
template <typename Service>
Service& Installed(Service* RunServices::*slot, const char* what) {
    const RunServices* services = CurrentServices();
    Service* service = services ? services->*slot : nullptr;
    if (!service) throw std::logic_error(std::string("no ") + what + " service is installed");
    return *service;
}

}  // namespace

GameService& Services::gameService() { return Installed(&RunServices::gameService, "game"); }

Advertising& Services::advertising() { return Installed(&RunServices::advertising, "advertising"); }

void Services::SetGameService(GameService* service) {
    RunState::Current().part<RunServices>().gameService = service;
}

void Services::SetAdvertising(Advertising* service) {
    RunState::Current().part<RunServices>().advertising = service;
}

}  // namespace zk
