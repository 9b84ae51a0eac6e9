/*
 * Maps each refusal reason to a fixed string literal, so the returned view stays valid for the
 * whole run.
 */
#include "Engine/Services/AdvertError.h"

namespace zk {

std::string_view AdvertErrorName(AdvertError error) {
    switch (error) {
        case AdvertError::NotInitialised:
            return "NotInitialised";
        case AdvertError::InvalidArgument:
            return "InvalidArgument";
        case AdvertError::NoConnection:
            return "NoConnection";
        case AdvertError::NotLoaded:
            return "NotLoaded";
        case AdvertError::AlreadyShowing:
            return "AlreadyShowing";
    }
    // Reached only by a value that matches no enumerator.
    return "Unknown";
}

}  // namespace zk
