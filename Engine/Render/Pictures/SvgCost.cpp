#include "Engine/Render/Pictures/SvgCost.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/FloatChars.h"
#include "Engine/Render/Pictures/SvgShape.h"

namespace zk {

namespace {

constexpr std::string_view kSeparators = " \t\r\n,";
// The rasteriser reads at most this many values of a dash array.
constexpr int kMaxDashValues = 8;
// An arc becomes up to four cubic curves.
constexpr int kPointsPerArc = 4;
// Transforms lengthen an outline at most twice as much as its dash pattern: the rasteriser scales
// a pattern by the mean of the lengths of its transform's two rows, and no direction is stretched
// more than their sum.
constexpr double kMostStretch = 2.0;

struct Point {
    double x = 0.0;
    double y = 0.0;
};

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Reads numbers the way path data writes them: "1.5.5" is 1.5 then .5, "1-2" is 1 then -2.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(text) {}

    void SkipSeparators() {
        while (at_ < text_.size() && kSeparators.find(text_[at_]) != std::string_view::npos) ++at_;
    }
    bool AtNumber() {
        SkipSeparators();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    std::optional<double> Number() {
        if (!AtNumber()) return std::nullopt;
        std::size_t end = at_;
        if (text_[end] == '-' || text_[end] == '+') ++end;
        end = Digits(end);
        if (end < text_.size() && text_[end] == '.') end = Digits(end + 1);
        if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            std::size_t exponent = end + 1;
            if (exponent < text_.size() && (text_[exponent] == '-' || text_[exponent] == '+')) {
                ++exponent;
            }
            if (Digits(exponent) > exponent) end = Digits(exponent);
        }
        const std::size_t start = text_[at_] == '+' ? at_ + 1 : at_;
        double value = 0.0;
        const auto result = FromChars(text_.data() + start, text_.data() + end, value);
        at_ = std::max(end, at_ + 1);
        if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
        return value;
    }
    // An arc's flags are single digits that need no separator ("a1 1 0 01 5 5").
    std::optional<double> Flag() {
        SkipSeparators();
        if (at_ >= text_.size() || (text_[at_] != '0' && text_[at_] != '1')) return std::nullopt;
        return text_[at_++] - '0';
    }
    std::optional<char> Letter() {
        SkipSeparators();
        if (at_ >= text_.size() || AtNumber()) return std::nullopt;
        return text_[at_++];
    }
    bool AtEnd() {
        SkipSeparators();
        return at_ >= text_.size();
    }
    std::string_view Rest() const { return text_.substr(at_); }

private:
    std::size_t Digits(std::size_t from) const {
        while (from < text_.size() && std::isdigit(static_cast<unsigned char>(text_[from]))) ++from;
        return from;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// What one shape's outline adds: its points, sub-paths and an upper bound of its length.
struct Box {
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    double minX = kNone, minY = kNone, maxX = -kNone, maxY = -kNone;

    void Add(Point p, double margin = 0.0) {
        minX = std::min(minX, p.x - margin);
        minY = std::min(minY, p.y - margin);
        maxX = std::max(maxX, p.x + margin);
        maxY = std::max(maxY, p.y + margin);
    }
    // The area with `margin` (a stroke's width) round it; 0 for a box holding nothing.
    double Area(double margin) const {
        if (!(minX <= maxX)) return 0.0;
        return (maxX - minX + margin) * (maxY - minY + margin);
    }
};

struct Outline {
    long long points = 0;
    long long subPaths = 0;
    double length = 0.0;
    Box bounds;
};

// An arc from `from` to `to` lies on an ellipse whose radii are scaled up until it reaches.
double ArcLengthBound(Point from, Point to, double rx, double ry) {
    const double chord = Distance(from, to);
    const double smaller = std::min(std::fabs(rx), std::fabs(ry));
    if (smaller <= 0.0) return chord;
    const double stretch = std::max(1.0, chord / (2.0 * smaller));
    return 2.0 * std::numbers::pi * std::max(std::fabs(rx), std::fabs(ry)) * stretch;
}

// How many numbers one segment of each path command takes.
int ArgumentsOf(char command) {
    switch (std::tolower(static_cast<unsigned char>(command))) {
        case 'm':
        case 'l':
        case 't':
            return 2;
        case 'h':
        case 'v':
            return 1;
        case 'c':
            return 6;
        case 's':
        case 'q':
            return 4;
        case 'a':
            return 7;
        default:
            return 0;
    }
}

class PathWalker {
public:
    Outline Walk(std::string_view data) {
        NumberReader reader(data);
        while (!reader.AtEnd()) {
            if (const auto letter = reader.Letter()) {
                command_ = *letter;
                if (command_ == 'z' || command_ == 'Z') Close();
                if (command_ == 'm' || command_ == 'M') ++outline_.subPaths;
                continue;
            }
            if (!Segment(reader)) reader.Number();  // numbers without a command are skipped
        }
        return outline_;
    }

private:
    bool Segment(NumberReader& reader) {
        const int count = ArgumentsOf(command_);
        if (count == 0) return false;
        std::array<double, 7> a{};
        const bool arc = std::tolower(static_cast<unsigned char>(command_)) == 'a';
        for (int i = 0; i < count; ++i) {
            const auto value = arc && (i == 3 || i == 4) ? reader.Flag() : reader.Number();
            if (!value) return i > 0;
            a[static_cast<std::size_t>(i)] = *value;
        }
        Apply(a);
        // Further pairs after a move-to are line-tos.
        if (command_ == 'm') command_ = 'l';
        if (command_ == 'M') command_ = 'L';
        return true;
    }

    void Apply(const std::array<double, 7>& a) {
        const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(command_)));
        const bool relative = kind == command_;
        const auto at = [&](double x, double y) {
            return relative ? Point{current_.x + x, current_.y + y} : Point{x, y};
        };
        if (kind == 'a') {
            const Point to = at(a[5], a[6]);
            const double length = ArcLengthBound(current_, to, a[0], a[1]);
            // The arc keeps within its ellipse, no farther from either end than its length.
            outline_.bounds.Add(current_, length);
            outline_.bounds.Add(to, length);
            outline_.length += length;
            outline_.points += kPointsPerArc;
            current_ = to;
            return;
        }
        // The segment's control polygon, which is at least as long as the curve.
        std::vector<Point> polygon{current_};
        if (kind == 'h') {
            polygon.push_back({relative ? current_.x + a[0] : a[0], current_.y});
        } else if (kind == 'v') {
            polygon.push_back({current_.x, relative ? current_.y + a[0] : a[0]});
        } else {
            for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(ArgumentsOf(kind)); i += 2) {
                polygon.push_back(at(a[i], a[i + 1]));
            }
        }
        for (std::size_t i = 1; i < polygon.size(); ++i) {
            outline_.length += Distance(polygon[i - 1], polygon[i]);
            outline_.bounds.Add(polygon[i]);
        }
        outline_.points += static_cast<long long>(polygon.size() - 1);
        current_ = polygon.back();
        if (kind == 'm') start_ = current_;
    }

    void Close() {
        outline_.length += Distance(current_, start_);
        current_ = start_;
    }

    Outline outline_;
    Point current_;
    Point start_;
    char command_ = '\0';
};

double NumberOf(std::string_view tag, std::string_view name) {
    const auto value = SvgAttribute(tag, name);
    if (!value) return 0.0;
    return NumberReader(*value).Number().value_or(0.0);
}

Outline PointListOutline(std::string_view points, bool closed) {
    NumberReader reader(points);
    std::vector<Point> list;
    while (true) {
        const auto x = reader.Number();
        const auto y = reader.Number();
        if (!x || !y) break;
        list.push_back({*x, *y});
    }
    Outline outline{static_cast<long long>(list.size()), 1, 0.0, {}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) outline.length += Distance(list[i - 1], list[i]);
        outline.bounds.Add(list[i]);
    }
    if (closed && list.size() > 1) outline.length += Distance(list.back(), list.front());
    return outline;
}

// A shape of `points` points and one sub-path that lies in the box from `from` to `to`.
Outline BoxedOutline(long long points, double length, Point from, Point to) {
    Outline outline{points, 1, length, {}};
    outline.bounds.Add(from);
    outline.bounds.Add(to);
    return outline;
}

// The outline of one shape element; nothing for any other element.
std::optional<Outline> OutlineOf(std::string_view name, std::string_view tag) {
    const double pi = std::numbers::pi;
    if (name == "path") return PathWalker().Walk(SvgAttribute(tag, "d").value_or(""));
    if (name == "polygon" || name == "polyline") {
        return PointListOutline(SvgAttribute(tag, "points").value_or(""), name == "polygon");
    }
    if (name == "rect") {
        const Point corner{NumberOf(tag, "x"), NumberOf(tag, "y")};
        const double width = std::fabs(NumberOf(tag, "width"));
        const double height = std::fabs(NumberOf(tag, "height"));
        return BoxedOutline(4, 2.0 * (width + height), corner,
                            {corner.x + width, corner.y + height});
    }
    const Point centre{NumberOf(tag, "cx"), NumberOf(tag, "cy")};
    if (name == "circle" || name == "ellipse") {
        const double rx = std::fabs(NumberOf(tag, name == "circle" ? "r" : "rx"));
        const double ry = name == "circle" ? rx : std::fabs(NumberOf(tag, "ry"));
        return BoxedOutline(4, 2.0 * pi * std::max(rx, ry), {centre.x - rx, centre.y - ry},
                            {centre.x + rx, centre.y + ry});
    }
    if (name == "line") {
        const Point from{NumberOf(tag, "x1"), NumberOf(tag, "y1")};
        const Point to{NumberOf(tag, "x2"), NumberOf(tag, "y2")};
        return BoxedOutline(2, Distance(from, to), from, to);
    }
    return std::nullopt;
}

// A property given as an attribute or inside the style attribute, which wins.
std::optional<std::string_view> Property(std::string_view tag, std::string_view name) {
    std::optional<std::string_view> value = SvgAttribute(tag, name);
    const std::string_view style = SvgAttribute(tag, "style").value_or("");
    for (std::size_t at = style.find(name); at != std::string_view::npos;
         at = style.find(name, at + 1)) {
        const std::size_t colon = style.find_first_not_of(" \t\r\n", at + name.size());
        const bool starts =
            at == 0 || std::string_view(" \t\r\n;").find(style[at - 1]) != std::string_view::npos;
        if (!starts || colon == std::string_view::npos || style[colon] != ':') continue;
        const std::size_t end = std::min(style.find(';', colon), style.size());
        value = style.substr(colon + 1, end - colon - 1);
    }
    return value;
}

// The length of one round of a dash pattern, 0 for none. Values are read as user units; a
// percentage as a share of `viewSide`, the smaller side of the picture.
double DashRound(std::string_view pattern, double viewSide) {
    NumberReader reader(pattern);
    double round = 0.0;
    int values = 0;
    for (; values < kMaxDashValues; ++values) {
        const auto value = reader.Number();
        if (!value) break;
        const bool percent = reader.Rest().starts_with('%');
        round += std::fabs(*value) * (percent ? viewSide / 100.0 : 1.0);
        // Units such as "px" or "mm" only lengthen a dash.
        while (!reader.AtEnd() && !reader.AtNumber()) reader.Letter();
    }
    // The rasteriser ignores a pattern summing to nothing, and repeats an odd one twice.
    if (round <= 1e-6) return 0.0;
    return values % 2 == 1 ? 2.0 * round : round;
}

struct Tag {
    std::string_view name;
    std::string_view text;
    bool closing = false;
    bool selfClosing = false;
};

// The next tag at or after `at`, skipping comments, declarations and processing instructions.
std::optional<Tag> NextTag(std::string_view document, std::size_t& at) {
    while ((at = document.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = document.substr(at);
        const std::string_view ending = rest.starts_with("<!--") ? "-->"
                                        : rest.starts_with("<?") ? "?>"
                                                                 : ">";
        const std::size_t end = rest.find(ending, 1);
        if (end == std::string_view::npos) {
            at = std::string_view::npos;
            return std::nullopt;
        }
        at += end + ending.size();
        if (rest.starts_with("<!") || rest.starts_with("<?")) continue;
        Tag tag;
        tag.text = rest.substr(0, end);
        tag.closing = tag.text.starts_with("</");
        tag.selfClosing = tag.text.ends_with("/");
        const std::size_t nameStart = tag.closing ? 2 : 1;
        const std::size_t nameEnd =
            std::min(tag.text.find_first_of(" \t\r\n/", nameStart), tag.text.size());
        tag.name = tag.text.substr(nameStart, nameEnd - nameStart);
        return tag;
    }
    return std::nullopt;
}

// The picture's sides in user units, from the root's viewBox or else its sides (taken as
// numbers: a unit only makes the picture larger than its user units); nothing when neither tells.
std::optional<Point> ViewSides(std::string_view document) {
    std::size_t at = 0;
    std::optional<Tag> root;
    while ((root = NextTag(document, at)) && root->name != "svg") {
    }
    if (!root) return std::nullopt;
    Point sides{NumberOf(root->text, "width"), NumberOf(root->text, "height")};
    if (const auto box = SvgAttribute(root->text, "viewBox")) {
        NumberReader reader(*box);
        reader.Number();
        reader.Number();
        sides = {reader.Number().value_or(0.0), reader.Number().value_or(0.0)};
    }
    if (!(sides.x > 0.0 && sides.y > 0.0)) return std::nullopt;
    return sides;
}

// How much a transform list scales areas: the product of its steps' determinants.
double AreaScaleOf(std::string_view transform) {
    double scale = 1.0;
    NumberReader reader(transform);
    while (!reader.AtEnd()) {
        std::string name;
        while (const auto letter = reader.Letter()) {
            if (*letter == '(') break;
            if (std::isalpha(static_cast<unsigned char>(*letter))) name += *letter;
        }
        std::vector<double> args;
        while (const auto value = reader.Number()) args.push_back(*value);
        reader.Letter();  // the closing parenthesis
        if (name == "matrix" && args.size() >= 4) {
            scale *= std::fabs(args[0] * args[3] - args[1] * args[2]);
        } else if (name == "scale" && !args.empty()) {
            scale *= std::fabs(args[0] * (args.size() > 1 ? args[1] : args[0]));
        } else if (name.empty()) {
            break;
        }
    }
    return scale;
}

// What an open element hands down to the elements inside it.
struct Inherited {
    std::optional<std::string_view> dashes;
    double strokeWidth = 1.0;
    double areaScale = 1.0;
};

}  // namespace

SvgCost SvgCostOf(std::string_view document) {
    SvgCost cost;
    const std::optional<Point> view = ViewSides(document);
    // The smaller the side, the shorter a dash given as a percentage.
    const double viewSide = view ? std::min(view->x, view->y) : 1.0;
    std::vector<Inherited> open{Inherited{}};
    std::size_t at = 0;
    while (const auto tag = NextTag(document, at)) {
        if (tag->closing) {
            if (open.size() > 1) open.pop_back();
            continue;
        }
        Inherited here = open.back();
        if (const auto dashes = Property(tag->text, "stroke-dasharray")) here.dashes = dashes;
        if (const auto width = Property(tag->text, "stroke-width")) {
            here.strokeWidth = std::fabs(NumberReader(*width).Number().value_or(1.0));
        }
        if (const auto transform = SvgAttribute(tag->text, "transform")) {
            here.areaScale *= AreaScaleOf(*transform);
        }
        if (const auto outline = OutlineOf(tag->name, tag->text)) {
            cost.points += outline->points;
            cost.subPaths += outline->subPaths;
            const double round = here.dashes ? DashRound(*here.dashes, viewSide) : 0.0;
            if (round > 0.0) cost.dashes += outline->length / round * kMostStretch;
            // The rasteriser fills no more than the picture, however large the shape.
            const double area = outline->bounds.Area(here.strokeWidth) * here.areaScale;
            cost.coverage += view ? std::min(1.0, area / (view->x * view->y)) : 1.0;
        }
        if (!tag->selfClosing) open.push_back(here);
    }
    return cost;
}

}  // namespace zk
