#include "Engine/Render/Pictures/PngEncoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace zk {

namespace {

std::string& Bytes(SDL_RWops* stream) {
    return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(Bytes(stream).size()); }

// Writes only ever append, so the position is always the end; the encoder only asks where it is.
Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    if (offset == 0 && whence != RW_SEEK_SET) return Size(stream);
    return SDL_SetError("a PNG being encoded cannot be sought");
}

size_t Read(SDL_RWops*, void*, size_t, size_t) {
    SDL_SetError("a PNG being encoded cannot be read");
    return 0;
}

size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    Bytes(stream).append(static_cast<const char*>(data), size * count);
    return count;
}

int Close(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

std::string EncodePng(SDL_Surface* surface) {
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) throw std::runtime_error(std::string("PNG: ") + SDL_GetError());
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = Size;
    stream->seek = Seek;
    stream->read = Read;
    stream->write = Write;
    stream->close = Close;
    stream->hidden.unknown.data1 = &bytes;
    // The stream is closed, and so freed, whatever the outcome.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        throw std::runtime_error(std::string("cannot encode the PNG: ") + SDL_GetError());
    }
    return bytes;
}

}  // namespace zk
