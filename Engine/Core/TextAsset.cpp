/*
 * Reads the named asset through Assets on each call; an empty name throws first.
 */
#include "Engine/Core/TextAsset.h"

#include <stdexcept>

#include "Engine/Core/Assets.h"

namespace zk {

std::string TextAsset::text(std::size_t maxBytes) const {
    if (name_.empty()) throw std::runtime_error("text asset is not set");
    return Assets::ReadText(name_, maxBytes);
}

}  // namespace zk
