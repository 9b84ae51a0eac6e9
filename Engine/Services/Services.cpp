/*
 * Keeps one plain pointer per service in file scope and hands it out as a reference, so callers
 * need no null check of their own. The setters swap the pointer and return the old one, which a
 * caller can pass back later to restore it.
 */
#include "Engine/Services/Services.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace zk {

namespace {

GameService* gGameService = nullptr;
Advertising* gAdvertising = nullptr;

template <typename Service>
Service& Installed(Service* service, const char* what) {
    if (!service) throw std::logic_error(std::string("no ") + what + " service is installed");
    return *service;
}

}  // namespace

GameService& Services::gameService() { return Installed(gGameService, "game"); }

Advertising& Services::advertising() { return Installed(gAdvertising, "advertising"); }

GameService* Services::SetGameService(GameService* service) {
    return std::exchange(gGameService, service);
}

Advertising* Services::SetAdvertising(Advertising* service) {
    return std::exchange(gAdvertising, service);
}

}  // namespace zk
