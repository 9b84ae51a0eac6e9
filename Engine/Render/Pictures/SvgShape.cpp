/*
 * Answers questions about an SVG by searching its text rather than parsing the XML.
 * SvgWidthOverHeight finds the root tag and gets each side through SvgAttribute; the value, or
 * else the viewBox number, then passes through Length, so both follow the same rules. Nothing is
 * kept between calls, and the views SvgAttribute returns point into the caller's text, which must
 * outlive them.
 */
#include "Engine/Render/Pictures/SvgShape.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>

#include "Engine/Core/FloatChars.h"

namespace zk {

namespace {

constexpr std::string_view kSpace = " \t\r\n";

// A positive number, then nothing but an optional "px" and spaces.
std::optional<float> Length(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(kSpace);
    if (begin == std::string_view::npos) return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = FromChars(text.data() + begin, text.data() + text.size(), value);
    // Written as a negated test so that NaN is refused along with zero and negatives; the ratio of
    // two lengths therefore never divides by zero.
    if (error != std::errc() || !(value > 0.0f)) return std::nullopt;
    std::string_view rest = text.substr(static_cast<std::size_t>(end - text.data()));
    if (rest.starts_with("px")) rest.remove_prefix(2);
    if (rest.find_first_not_of(kSpace) != std::string_view::npos) return std::nullopt;
    return value;
}

// The third and fourth numbers of a viewBox, separated by spaces or commas.
std::optional<float> ViewBoxSide(std::string_view box, int side) {
    const std::string_view separators = " \t\r\n,";
    std::size_t at = 0;
    for (int n = 0; n < 4; ++n) {
        at = box.find_first_not_of(separators, at);
        if (at == std::string_view::npos) return std::nullopt;
        const std::size_t end = std::min(box.find_first_of(separators, at), box.size());
        // Only the wanted number is checked, the ones before it are just stepped over: in "0 0 200
        // 100" side 2 gives 200 and side 3 gives 100.
        if (n == side) return Length(box.substr(at, end - at));
        at = end;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> SvgAttribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must follow a space, or the end of a longer name would match: in `<rect
        // stroke-width="2" width="10"` the first "width" follows a hyphen and is passed over, and
        // the second gives 10.
        const bool starts = at > 0 && kSpace.find(tag[at - 1]) != std::string_view::npos;
        std::size_t i = tag.find_first_not_of(kSpace, at + name.size());
        at += name.size();
        if (!starts || i == std::string_view::npos || tag[i] != '=') continue;
        i = tag.find_first_not_of(kSpace, i + 1);
        if (i == std::string_view::npos || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

int SvgShapeCount(std::string_view document) {
    static constexpr std::string_view kShapes[] = {"path",     "rect",    "circle", "ellipse",
                                                   "polyline", "polygon", "line"};
    int count = 0;
    for (std::size_t open = document.find('<'); open != std::string_view::npos;
         open = document.find('<', open + 1)) {
        const std::string_view rest = document.substr(open + 1);
        // In a closing tag the slash ends the name at once, leaving it empty, so `<path></path>`
        // counts once. Names are compared whole, so linearGradient is not taken for a line.
        const std::size_t end = std::min(rest.find_first_of(" \t\r\n/>"), rest.size());
        const std::string_view name = rest.substr(0, end);
        count += static_cast<int>(std::count(std::begin(kShapes), std::end(kShapes), name));
    }
    return count;
}

std::optional<float> SvgWidthOverHeight(std::string_view document) {
    std::size_t open = 0;
    while ((open = document.find("<svg", open)) != std::string_view::npos) {
        const std::size_t next = open + 4;
        if (next < document.size() && kSpace.find(document[next]) != std::string_view::npos) break;
        open = next;
    }
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = document.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = document.substr(open, close - open);
    // Each side is chosen on its own: `width="50"` with a viewBox of "0 0 200 100" and no height
    // gives 50 / 100 = 0.5.
    const auto side = [&](std::string_view name, int boxSide) -> std::optional<float> {
        if (const auto value = SvgAttribute(tag, name)) return Length(*value);
        const auto box = SvgAttribute(tag, "viewBox");
        return box ? ViewBoxSide(*box, boxSide) : std::nullopt;
    };
    const auto width = side("width", 2);
    const auto height = side("height", 3);
    if (!width || !height) return std::nullopt;
    return *width / *height;
}

}  // namespace zk
