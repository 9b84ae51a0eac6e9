#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace zk {

// The font map and the SDL_ttf faces opened from it, shared by the font library and the
// text drawing. Back-end private: SDL_ttf stays out of the headers game code sees.
//
// One face is opened per file and face index, on first use, and serves every name mapped to
// it and every size and outline: a face of the CJK collection holds some 2.4 MB of FreeType
// tables, which a face per size would hold again for each size drawn. At most kOpenFaces are
// open: opening another closes the one used longest ago. Texts are rasterised once and their
// sizes kept (TextTextures), so a face is needed only for a new text, and the language menu,
// which draws every language's name in its own face, no longer holds all four CJK faces. One
// face open is enough: a battle in Japanese, whose texts in two faces take turns, reopens one
// about every two seconds, where a second open face would hold up to 2.4 MB more.
class FontFaces {
public:
    static constexpr int kOpenFaces = 1;

    static FontFaces& Get();

    bool Has(const std::string& name);
    // The face of `name` set to a pixel size (pixels per em) and an outline of `outline`
    // pixels. It keeps that setting only until the next call for the same file and face, which
    // may set another, and stays open only until a call for another face, which may close it.
    // Null, with one warning per name, when the font is unknown or its file cannot be opened.
    TTF_Font* Open(const std::string& name, int pixelSize, int outline = 0);
    // How many faces are open, and how many times one was opened since the last Reset.
    int openCount() const { return static_cast<int>(open_.size()); }
    long long openings() const { return openings_; }
    // Counts Resets, so that what was measured with the faces of an earlier map is not reused.
    long long generation() const { return generation_; }
    const std::map<std::string, std::pair<std::string, int>>& entries();
    void Reset();

private:
    struct Closer {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    struct Face {
        std::unique_ptr<TTF_Font, Closer> font;
        int pixelSize = 0;
        int outline = 0;
        long long lastUse = 0;
    };
    void LoadMap();
    TTF_Font* Resize(Face& face, const std::string& name, int pixelSize, int outline);
    void CloseLeastRecentlyUsed();

    bool loaded_ = false;
    long long uses_ = 0;
    long long openings_ = 0;
    long long generation_ = 0;
    std::map<std::string, std::pair<std::string, int>> entries_;
    std::map<std::pair<std::string, int>, Face> open_;
};

}  // namespace zk
