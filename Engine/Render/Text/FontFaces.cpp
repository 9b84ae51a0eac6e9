#include "Engine/Render/Text/FontFaces.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/Assets.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/WarnOnce.h"

namespace zk {

namespace {

constexpr const char* kMapPath = "Fonts/fonts.json";

// A relative file name is looked up beside the map, among the assets.
std::string ResolveFile(const std::string& file) {
    if (!file.empty() && file.front() == '/') return file;
    const auto found = Assets::Find("Fonts/" + file);
    return found ? found->string() : file;
}

bool EnsureTtf() {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    WarnOnce(std::string("text cannot be drawn: ") + TTF_GetError());
    return false;
}

}  // namespace

FontFaces& FontFaces::Get() {
    // Process-wide: the map and the faces are read from files that do not change while the game
    // runs, and SDL_ttf is set up once for the process; no run leaves its mark.
    static FontFaces faces;
    return faces;
}

void FontFaces::LoadMap() {
    loaded_ = true;
    try {
        const auto doc = JsonText::Parse(Assets::ReadText(kMapPath));
        for (const auto& [name, entry] : doc.items()) {
            entries_[name] = {ResolveFile(entry.at("file").get<std::string>()),
                              entry.value("face", 0)};
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("the font map ") + kMapPath + " cannot be read: " + e.what());
        entries_.clear();
    }
}

const std::map<std::string, std::pair<std::string, int>>& FontFaces::entries() {
    if (!loaded_) LoadMap();
    return entries_;
}

bool FontFaces::Has(const std::string& name) { return entries().contains(name); }

TTF_Font* FontFaces::Open(const std::string& name, int pixelSize, int outline) {
    const auto entry = entries().find(name);
    if (entry == entries_.end()) {
        WarnOnce("font \"" + name + "\" is not in " + kMapPath);
        return nullptr;
    }
    if (const auto it = open_.find(entry->second); it != open_.end()) {
        it->second.lastUse = ++uses_;
        return Resize(it->second, name, pixelSize, outline);
    }
    if (!EnsureTtf()) return nullptr;
    // Closed first, so that two faces' tables are never held beyond the limit even briefly.
    if (openCount() >= kOpenFaces) CloseLeastRecentlyUsed();
    const auto& [file, index] = entry->second;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pixelSize, index);
    if (!font) {
        WarnOnce("font \"" + name + "\" cannot be loaded from " + file + ": " + TTF_GetError());
        return nullptr;
    }
    ++openings_;
    TTF_SetFontOutline(font, outline);
    open_.emplace(entry->second,
                  Face{std::unique_ptr<TTF_Font, Closer>(font), pixelSize, outline, ++uses_});
    return font;
}

void FontFaces::CloseLeastRecentlyUsed() {
    const auto oldest = std::min_element(
        open_.begin(), open_.end(),
        [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    if (oldest != open_.end()) open_.erase(oldest);
}

// Each change of size or outline empties SDL_ttf's glyph cache, so an unchanged one is left.
TTF_Font* FontFaces::Resize(Face& face, const std::string& name, int pixelSize, int outline) {
    if (face.pixelSize != pixelSize) {
        if (TTF_SetFontSize(face.font.get(), pixelSize) != 0) {
            WarnOnce("font \"" + name + "\" cannot be set to " + std::to_string(pixelSize) +
                     " pixels: " + TTF_GetError());
            face.pixelSize = 0;
            return nullptr;
        }
        face.pixelSize = pixelSize;
    }
    if (face.outline != outline) {
        TTF_SetFontOutline(face.font.get(), outline);
        face.outline = outline;
    }
    return face.font.get();
}

void FontFaces::Reset() {
    open_.clear();
    entries_.clear();
    loaded_ = false;
    openings_ = 0;
    ++generation_;
}

}  // namespace zk
