/*
 * Forwards each call to the store that is active at that moment. No pointer is kept between calls,
 * so replacing the active store takes effect with the next one.
 */
#include "Engine/Store/Prefs.h"

#include <stdexcept>

#include "Engine/Store/Store.h"

namespace zk {

namespace {

// Turns a null active store into an exception, so the calls below can use the result directly.
Store& ActiveStore() {
    Store* store = Store::Active();
    if (store == nullptr) {
        throw std::logic_error("Prefs used with no active store");
    }
    return *store;
}

}  // namespace

std::int32_t Prefs::GetInt(std::string_view key) { return ActiveStore().GetInt(key); }

void Prefs::SetInt(std::string_view key, std::int32_t value) { ActiveStore().SetInt(key, value); }

float Prefs::GetFloat(std::string_view key) { return ActiveStore().GetFloat(key); }

void Prefs::SetFloat(std::string_view key, float value) { ActiveStore().SetFloat(key, value); }

std::string Prefs::GetString(std::string_view key) { return ActiveStore().GetString(key); }

void Prefs::SetString(std::string_view key, std::string_view value) {
    ActiveStore().SetString(key, value);
}

bool Prefs::HasKey(std::string_view key) { return ActiveStore().HasKey(key); }

}  // namespace zk
