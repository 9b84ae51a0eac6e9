#pragma once

#include <map>
#include <utility>

#include "Engine/Render/Pictures/TexturePicture.h"

namespace zk {

// Pictures by key, each freed once it has gone undrawn for more than `keepFrames` frames.
template <class Key>
class TextureCache {
public:
    explicit TextureCache(long long keepFrames) : keepFrames_(keepFrames) {}
    ~TextureCache() {
        for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.picture.texture);
    }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture under the key, from make() when there is none yet; drawn in this frame.
    template <class Make>
    TexturePicture Get(Key key, Make make) {
        auto it = entries_.find(key);
        if (it == entries_.end())
            it = entries_.emplace(std::move(key), Entry{make(), frame_}).first;
        it->second.lastUsed = frame_;
        return it->second.picture;
    }

    // Call once per frame.
    void EndFrame() {
        ++frame_;
        std::erase_if(entries_, [this](auto& item) {
            if (frame_ - item.second.lastUsed <= keepFrames_) return false;
            SDL_DestroyTexture(item.second.picture.texture);
            return true;
        });
    }

    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        TexturePicture picture;
        long long lastUsed = 0;
    };

    long long keepFrames_;
    std::map<Key, Entry> entries_;
    long long frame_ = 0;
};

}  // namespace zk
