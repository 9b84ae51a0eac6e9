#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace zk {

// The font map and the SDL_ttf faces opened from it, shared by the font library and the
// text drawing. Back-end private: SDL_ttf stays out of the headers game code sees.
class FontFaces {
public:
    static FontFaces& Get();

    bool Has(const std::string& name);
    // The face at a pixel size (pixels per em) with an outline of `outline` pixels, opened on
    // first use and kept. Null, with one warning per name, when the font is unknown or its file
    // cannot be opened.
    TTF_Font* Open(const std::string& name, int pixelSize, int outline = 0);
    const std::map<std::string, std::pair<std::string, int>>& entries();
    void Reset();

private:
    struct Closer {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    void LoadMap();

    bool loaded_ = false;
    std::map<std::string, std::pair<std::string, int>> entries_;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<TTF_Font, Closer>> open_;
};

}  // namespace zk
