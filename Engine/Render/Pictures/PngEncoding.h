#pragma once

#include <string>

struct SDL_Surface;

namespace zk {

// The surface as the bytes of a PNG file. SDL_image's own file writer does not report failed
// writes (a full disk leaves a short file and success), so pictures are encoded in memory and
// written by DurableFile. Throws std::runtime_error when the surface cannot be encoded.
std::string EncodePng(SDL_Surface* surface);

}  // namespace zk
