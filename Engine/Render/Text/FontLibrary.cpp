/*
 * Answers questions about fonts by resource path, working through the shared FontFaces. A path is
 * first reduced to a name the font map lists; looking up and loading stop there, while the
 * coverage questions go on to open the face and ask it for each character's glyph.
 */
#include "Engine/Render/Text/FontLibrary.h"

#include <algorithm>

#include "Engine/Core/Utf8.h"
#include "Engine/Render/Text/FontFaces.h"

namespace zk {

namespace {

constexpr std::string_view kPrefix = "Fonts/";
// Coverage does not depend on the size; any size opens the face.
constexpr int kProbeSize = 16;

// "Fonts/A" gives "A" if the map lists it; a path without the prefix gives nothing, even when the
// bare name is listed.
std::optional<std::string> NameOf(std::string_view resourcePath) {
    if (!resourcePath.starts_with(kPrefix)) return std::nullopt;
    std::string name(resourcePath.substr(kPrefix.size()));
    if (!FontFaces::Get().Has(name)) return std::nullopt;
    return name;
}

}  // namespace

bool FontLibrary::Has(std::string_view resourcePath) { return NameOf(resourcePath).has_value(); }

std::optional<FontAsset> FontLibrary::Load(std::string_view resourcePath) {
    const auto name = NameOf(resourcePath);
    if (!name) return std::nullopt;
    return FontAsset{*name, FontMaterial::ForFont(*name)};
}

std::vector<char32_t> FontLibrary::MissingGlyphs(std::string_view resourcePath,
                                                 std::string_view utf8) {
    const auto name = NameOf(resourcePath);
    TTF_Font* font = name ? FontFaces::Get().Open(*name, kProbeSize) : nullptr;
    std::vector<char32_t> missing;
    for (const char32_t cp : Utf8::Decode(utf8)) {
        if (cp < 0x20 || (font && TTF_GlyphIsProvided32(font, cp))) continue;
        if (std::find(missing.begin(), missing.end(), cp) == missing.end()) missing.push_back(cp);
    }
    return missing;
}

bool FontLibrary::CoversText(std::string_view resourcePath, std::string_view utf8) {
    const auto name = NameOf(resourcePath);
    // The face is checked by itself because an empty text has no missing glyphs even when the font
    // cannot be opened.
    return name && FontFaces::Get().Open(*name, kProbeSize) &&
           MissingGlyphs(resourcePath, utf8).empty();
}

std::vector<std::string> FontLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : FontFaces::Get().entries()) names.push_back(name);
    return names;
}

void FontLibrary::Reset() { FontFaces::Get().Reset(); }

}  // namespace zk
