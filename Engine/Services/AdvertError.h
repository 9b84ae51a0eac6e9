#pragma once

#include <string_view>

namespace zk {

// Why the advertising service refused a request; listeners get it with a readable message.
enum class AdvertError {
    // Initialise has not been called, or failed.
    NotInitialised,
    // An empty or unknown game or advert unit identifier.
    InvalidArgument,
    // The device reports no network.
    NoConnection,
    // Show was asked for a unit with no advert loaded (each loaded advert is shown once).
    NotLoaded,
    // Another advert is on the screen.
    AlreadyShowing,
};

// The member's name as spelled in the enumeration, e.g. "NotLoaded".
std::string_view AdvertErrorName(AdvertError error);

}  // namespace zk
