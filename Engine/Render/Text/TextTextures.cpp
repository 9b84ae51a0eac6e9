/*
 * Turns a string and a style into one texture, and measures strings without drawing them. Get
 * looks a block up in blocks_ and has Rasterise make a missing one: it splits the text, renders
 * each line with its outline, copies the lines onto one surface and uploads that. Measure keeps a
 * separate table of sizes. Faces come from FontFaces, where opening one may close another, so a
 * face is used before the next is opened.
 */
#include "Engine/Render/Text/TextTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/WarnOnce.h"
#include "Engine/Render/Text/FontFaces.h"

namespace zk {

namespace {

// Clamped first, as a value outside 0 to 1 would not fit a byte; 0.5 gives 127.5, rounded to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Uint32 Pack(Color c) {
    // Colours that round to the same bytes give the same key and so share a texture.
    const SDL_Color s = ToSdl(c);
    return (Uint32(s.r) << 24) | (Uint32(s.g) << 16) | (Uint32(s.b) << 8) | s.a;
}

std::vector<std::string> SplitLines(const std::string& text) {
    // Starts with one line, so an empty text has one and "a\r\nb\n" has three, the last of them
    // empty.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back().push_back(c);
        }
    }
    return lines;
}

// One line, its outline behind it when the style has one.
SDL_Surface* RenderLine(const std::string& line, const TextStyle& style) {
    if (line.empty()) return nullptr;
    auto& faces = FontFaces::Get();
    TTF_Font* face = faces.Open(style.font, style.pixelSize);
    if (!face) return nullptr;
    SDL_Surface* front = TTF_RenderUTF8_Blended(face, line.c_str(), ToSdl(style.face));
    if (!front || style.outlinePixels <= 0) return front;
    // The front is already rendered here, so it does not matter if opening the wide face closes
    // the first.
    TTF_Font* wide = faces.Open(style.font, style.pixelSize, style.outlinePixels);
    SDL_Surface* back =
        wide ? TTF_RenderUTF8_Blended(wide, line.c_str(), ToSdl(style.outline)) : nullptr;
    if (!back) return front;
    // The outline extends the glyphs by outlinePixels on every side, so the face is shifted by as
    // much to sit inside it.
    SDL_Rect at{style.outlinePixels, style.outlinePixels, front->w, front->h};
    SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(front, nullptr, back, &at);
    SDL_FreeSurface(front);
    return back;
}

int LineX(TextAlignment alignment, int blockWidth, int lineWidth) {
    switch (alignment) {
        case TextAlignment::Left:
            return 0;
        case TextAlignment::Right:
            return blockWidth - lineWidth;
        case TextAlignment::Center:
            break;
    }
    return (blockWidth - lineWidth) / 2;
}

}  // namespace

bool TextTextures::Measure(const std::string& text, const std::string& font, int pixelSize,
                           int& width, int& height) {
    // Auto-sized texts are measured every frame they are drawn; measured once, a text needs no
    // face, which FontFaces may have closed for another.
    // Process-wide: a size follows from the text and the font's file alone, whichever run asks,
    // and the faces it is measured with are the process's too.
    static MeasuredSizes measured;
    const auto& faces = FontFaces::Get();
    // A full table is emptied before the lookup, so even a text it held is measured again.
    if (measured.generation != faces.generation() || measured.sizes.size() >= kMeasuredTexts) {
        measured = {faces.generation(), {}};
    }
    const auto key = std::make_tuple(text, font, pixelSize);
    if (const auto it = measured.sizes.find(key); it != measured.sizes.end()) {
        std::tie(width, height) = it->second;
        return true;
    }
    // A failure is not stored, so a later call tries the font again.
    if (!MeasureWithFace(text, font, pixelSize, width, height)) return false;
    measured.sizes.emplace(key, std::make_pair(width, height));
    return true;
}

bool TextTextures::MeasureWithFace(const std::string& text, const std::string& font, int pixelSize,
                                   int& width, int& height) {
    TTF_Font* face = FontFaces::Get().Open(font, pixelSize);
    if (!face) return false;
    const auto lines = SplitLines(text);
    width = 0;
    for (const auto& line : lines) {
        int w = 0;
        int h = 0;
        if (!line.empty() && TTF_SizeUTF8(face, line.c_str(), &w, &h) == 0)
            width = std::max(width, w);
    }
    // Empty lines count too: "a\n\nb" with a line skip of 20 is 60 high.
    height = TTF_FontLineSkip(face) * static_cast<int>(lines.size());
    return true;
}

TexturePicture TextTextures::Rasterise(const std::string& text, const TextStyle& style) {
    TTF_Font* face = FontFaces::Get().Open(style.font, style.pixelSize);
    if (!face || text.empty()) return {};
    ++rasterised_;
    // Read now, before RenderLine opens faces of its own.
    const int skip = TTF_FontLineSkip(face);
    std::vector<SDL_Surface*> lines;
    int width = 0;
    for (const auto& line : SplitLines(text)) {
        // An empty or failed line stays in the list as null, so that the lines after it keep their
        // place.
        lines.push_back(RenderLine(line, style));
        if (lines.back()) width = std::max(width, lines.back()->w);
    }
    // With a skip of 20, three lines and an outline of 2 the block is 64 high, and the third line
    // starts at y 40.
    const int height = skip * static_cast<int>(lines.size()) + 2 * style.outlinePixels;
    SDL_Surface* block =
        width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                  : nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        SDL_Surface* line = lines[i];
        if (!line) continue;
        if (block) {
            SDL_Rect at{LineX(style.alignment, width, line->w), static_cast<int>(i) * skip, line->w,
                        line->h};
            // Copies colour and alpha unchanged; blending onto the transparent block would darken
            // soft edges, since the texture is blended again when drawn.
            SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(line, nullptr, block, &at);
        }
        SDL_FreeSurface(line);
    }
    if (!block) return {};
    const TexturePicture picture = MakeTexturePicture(renderer_, block);
    if (!picture.texture) WarnOnce(std::string("text cannot be drawn: ") + SDL_GetError());
    return picture;
}

TexturePicture TextTextures::Get(const std::string& text, const TextStyle& style) {
    // Holds the text and each style field; a field added to TextStyle must be added here too, or
    // texts differing only in it would share a texture.
    Key key{text,
            style.font,
            style.pixelSize,
            Pack(style.face),
            Pack(style.outline),
            style.outlinePixels,
            static_cast<int>(style.alignment)};
    // The key is moved away, so the lambda reads text and style instead.
    return blocks_.Get(std::move(key), [&] { return Rasterise(text, style); });
}

}  // namespace zk
