/*
 * Checks the estimate of what an SVG costs to draw, which SvgCostOf works out from the text of the
 * document. It covers four measures: points, sub-paths, dashes and coverage, the share of the
 * picture that the shapes fill. The first three tests use small tables of documents with results
 * that can be worked out by hand; the last measures the sprites in the source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/Render/Pictures/SvgCost.h"

namespace {

// The default root is 100 by 100 units, an area of 10,000, so a 10 by 10 shape covers 0.01 of it.
// Passing root replaces the viewBox altogether.
std::string Svg(const std::string& body, const std::string& root = R"(viewBox="0 0 100 100")") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + root + ">" + body + "</svg>";
}

TEST(SvgCostTest, PointsAndSubPathsAreCountedAsTheRasteriserMeetsThem) {
    // The curves add up to 1 + 3 + 2 + 2 = 8 points: the start, then C, S and Q with the points
    // they state. The numbers without separators read as 0, -1.5 and .5, then 1e1 and -2; the lone
    // .5 makes no pair and is dropped, leaving 2 points. In the arc, 1110 is two one-digit flags
    // followed by 10, and its four curves bring the count from 1 to 5.
    const struct {
        const char* what;
        std::string body;
        long long points;
        long long subPaths;
    } cases[] = {
        {"lines and a close", R"(<path d="M0 0L10 0 10 10z"/>)", 3, 1},
        {"implicit line-tos and relative moves", R"(<path d="m1 1 2 2 3 3m5 5 1 1"/>)", 5, 2},
        {"curves count their control points", R"(<path d="M0 0C1 1 2 2 3 3S4 4 5 5Q6 6 7 7"/>)", 8,
         1},
        {"numbers without separators", R"(<path d="M0-1.5.5L1e1-2"/>)", 2, 1},
        {"an arc becomes four curves", R"(<path d="M0 0a5 5 0 1110 0"/>)", 5, 1},
        {"point lists", R"(<polygon points="0,0 10,0 10,10"/><polyline points="1 1 2 2"/>)", 5, 2},
        {"garbage is skipped", R"(<path d="M0 0 # L1 1 ?? 5 L2 2"/>)", 3, 1},
        {"comments hold no shapes", R"(<!-- <path d="M0 0L1 1"/> --><rect width="1" height="1"/>)",
         4, 1},
    };
    for (const auto& c : cases) {
        const zk::SvgCost cost = zk::SvgCostOf(Svg(c.body));
        EXPECT_EQ(cost.points, c.points) << c.what;
        EXPECT_EQ(cost.subPaths, c.subPaths) << c.what;
        EXPECT_EQ(cost.dashes, 0.0) << c.what << ": nothing is dashed";
    }
}

// Dashes are twice the outline's length over one round of the pattern, wherever the pattern
// comes from.
TEST(SvgCostTest, DashesFollowThePatternInForce) {
    // The 10 by 15 rectangle has an outline of 50 and a round of 2, so 2 * 50 / 2 = 50. An odd "5"
    // becomes "5 5", so 2 * 30 / 10 = 6. One percent of the smaller side, 50, is 0.5, so a round
    // is 1 and 2 * 100 / 1 = 200. The tiny dash gives 2 * 392 / 0.0002 = 3,920,000.
    const struct {
        const char* what;
        std::string document;
        double dashes;
    } cases[] = {
        {"an attribute", Svg(R"(<rect width="10" height="15" stroke-dasharray="1 1"/>)"), 50},
        {"an odd pattern repeats twice", Svg(R"(<line x2="30" stroke-dasharray="5"/>)"), 6},
        {"style wins over the attribute",
         Svg(R"(<line x2="30" stroke-dasharray="30" style="fill:red; stroke-dasharray: 1 2"/>)"),
         20},
        {"inherited from a group",
         Svg(R"(<g stroke-dasharray="2,2"><g><line x2="40"/></g></g><line x2="40"/>)"), 20},
        {"none", Svg(R"(<line x2="40" stroke-dasharray="none"/>)"), 0},
        {"a pattern of zeros is not drawn dashed", Svg(R"(<line x2="40" stroke-dasharray="0 0"/>)"),
         0},
        {"a percentage of the smaller side",
         Svg(R"(<line x2="100" stroke-dasharray="1% 1%"/>)", R"(viewBox="0 0 100 50")"), 200},
        {"a curve by its control polygon",
         Svg(R"(<path d="M0 0C0 10 10 10 10 0" stroke-dasharray="1 1"/>)"), 30},
        {"a transform changes nothing: the bound allows for it",
         Svg(R"svg(<g transform="scale(100, 0.01)"><line x2="200" stroke-dasharray="1 1"/></g>)svg"),
         200},
        {"a tiny dash along one outline",
         Svg(R"(<rect width="98" height="98" stroke-dasharray="0.0001"/>)"), 3920000},
    };
    for (const auto& c : cases) {
        // The tolerance grows with the expected value, about 4 for 3,920,000. The added 1e-9 keeps
        // it above zero where no dashes are expected.
        EXPECT_NEAR(zk::SvgCostOf(c.document).dashes, c.dashes, c.dashes * 1e-6 + 1e-9) << c.what;
    }
}

// Each shape counts the share of the picture its bounds fill, its stroke round them, at most the
// whole picture: what the rasteriser's time grows with once the points are few.
TEST(SvgCostTest, CoverageIsTheShareOfThePictureEachShapeFills) {
    // A stroke adds half its width on each side: 10 wide round a 10 by 10 rectangle gives 20 by
    // 20, or 0.04. The disc counts as its 20 by 20 box. The nested groups scale 10 by 10 to 20 by
    // 60, or 0.12. Each shape is capped at 1, so two huge ones give 2, as do two whose picture has
    // no usable size.
    const struct {
        const char* what;
        std::string document;
        double coverage;
    } cases[] = {
        {"a rectangle", Svg(R"(<rect x="5" y="5" width="10" height="10" stroke-width="0"/>)"),
         0.01},
        {"its stroke round it", Svg(R"(<rect width="10" height="10" style="stroke-width: 10"/>)"),
         0.04},
        {"a stroke one unit wide unless said", Svg(R"(<rect width="9" height="9"/>)"), 0.01},
        {"a disc", Svg(R"(<circle cx="50" cy="50" r="10" stroke-width="0"/>)"), 0.04},
        {"a path's points", Svg(R"(<path d="M0 0L50 0 50 20" stroke-width="0"/>)"), 0.1},
        {"scaled by the groups it is in",
         Svg(R"svg(<g transform="translate(5 5) scale(2)" stroke-width="0"><g transform="matrix(1 0 0 3 0 0)"><rect width="10" height="10"/></g></g>)svg"),
         0.12},
        {"never more than the picture a shape",
         Svg(R"(<rect width="1000" height="1000"/><rect width="1e300" height="1e300"/>)"), 2},
        {"the whole picture a shape when its size is not stated",
         Svg(R"(<rect width="1" height="1"/><circle r="1"/>)", R"(width="10mm")"), 2},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(zk::SvgCostOf(c.document).coverage, c.coverage, 1e-9) << c.what;
    }
}

// The sprite loader refuses more than 4,000 points, 2,000 sub-paths, 10,000 dashes or a picture
// covered 32 times over: the game's own pictures stay within half of each.
TEST(SvgCostTest, EveryPictureOfTheGameIsWellWithinTheCaps) {
    const auto folder = std::filesystem::path(ZELVIK_SOURCE_DIR) / "Assets/Sprites";
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const zk::SvgCost cost = zk::SvgCostOf(std::string(std::istreambuf_iterator<char>(in), {}));
        EXPECT_LE(cost.points, 2000) << entry.path();
        EXPECT_LE(cost.subPaths, 1000) << entry.path();
        EXPECT_LE(cost.dashes, 5000) << entry.path();
        EXPECT_LE(cost.coverage, 16) << entry.path();
        ++pictures;
    }
    // Without this the test would pass on a folder in which no picture was found, since the loop
    // would then check nothing.
    EXPECT_GT(pictures, 100);
}

}  // namespace
