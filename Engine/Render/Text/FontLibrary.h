#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Text/FontAsset.h"

namespace zk {

// Font resources by path, "Fonts/<name>", as listed in Assets/Fonts/fonts.json: each name maps
// to a font file and a face index inside it ({"NotoSansCJKjp-RegularSDF": {"file":
// "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "face": 0}}). Files are opened
// lazily, on the first question that needs the glyphs; no display is needed.
class FontLibrary {
public:
    // The resource is listed. Does not open the file.
    static bool Has(std::string_view resourcePath);
    // The font asset at the resource path, or null when the path names no font.
    static std::optional<FontAsset> Load(std::string_view resourcePath);
    // Every character of the UTF-8 text has a glyph in the font. Control characters (line
    // breaks, tabs) are never drawn and count as covered. False when the font is unknown or
    // cannot be opened.
    static bool CoversText(std::string_view resourcePath, std::string_view utf8);
    // The characters of the text that the font has no glyph for, each once, in text order.
    // Every character when the font is unknown or cannot be opened.
    static std::vector<char32_t> MissingGlyphs(std::string_view resourcePath,
                                               std::string_view utf8);
    // The font names the map lists, sorted.
    static std::vector<std::string> Names();
    // Forgets the map and closes the fonts (tests; asset folders changed).
    static void Reset();
};

}  // namespace zk
