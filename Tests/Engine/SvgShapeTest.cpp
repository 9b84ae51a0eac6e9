/*
 * Checks two quick readings of SVG text that need no drawing: SvgWidthOverHeight, which takes the
 * shape of the picture from the root tag and gives an empty optional when the tag does not settle
 * it, and SvgShapeCount, which counts the elements that draw a shape.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Pictures/SvgShape.h"

namespace {

using zk::SvgWidthOverHeight;

TEST(SvgWidthOverHeightTest, WidthAndHeightAttributesGiveTheShape) {
    EXPECT_FLOAT_EQ(*SvgWidthOverHeight(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" )"
                                        R"(height="1920" viewBox="0 0 10 10"><rect/></svg>)"),
                    1080.0f / 1920.0f);
    // The opening tag is enough, without a closing one. Single quotes, spaces round the equals
    // sign, a px unit and fractions are all accepted.
    EXPECT_FLOAT_EQ(*SvgWidthOverHeight("<svg width='64px' height = '32.5px'>"), 64.0f / 32.5f);
}

TEST(SvgWidthOverHeightTest, ViewBoxStandsInForAMissingSide) {
    EXPECT_FLOAT_EQ(*SvgWidthOverHeight(R"(<svg viewBox="0 0 640 160">)"), 4.0f);
    // The missing width comes from the viewBox and the stated height is kept: 300 / 50 = 6, not
    // the viewBox's own 300 / 100 = 3. The origin of -5,-5 plays no part.
    EXPECT_FLOAT_EQ(*SvgWidthOverHeight(R"(<svg viewBox="-5,-5, 300,100" height="50">)"), 6.0f);
}

TEST(SvgWidthOverHeightTest, TheRootElementIsFoundAfterAPrologue) {
    EXPECT_FLOAT_EQ(*SvgWidthOverHeight("<?xml version=\"1.0\"?>\n<!-- art -->\n"
                                        "<svg\n\twidth=\"2\"\n\theight=\"1\">"),
                    2.0f);
}

TEST(SvgWidthOverHeightTest, OtherAttributesEndingInTheSameNameAreNotTheSize) {
    EXPECT_FALSE(SvgWidthOverHeight(R"(<svg stroke-width="3" data-height="4">)"));
    // The answer is 6 / 2 = 3. Taking stroke-width for the width would give 1.5.
    EXPECT_FLOAT_EQ(*SvgWidthOverHeight(R"(<svg stroke-width="3" width="6" height="2">)"), 3.0f);
}

// Each of these gives no value instead of a guess. Percentages and millimetres are not taken as
// sizes, a height of zero or less gives no usable ratio, and a viewBox needs four numbers to stand
// in. An attribute without its closing quote, or without quotes at all, is not read either.
TEST(SvgWidthOverHeightTest, SizesOnlyDrawingCanTellAreLeftToIt) {
    EXPECT_FALSE(SvgWidthOverHeight(""));
    EXPECT_FALSE(SvgWidthOverHeight("<svg>"));
    EXPECT_FALSE(SvgWidthOverHeight("<svgx width=\"1\" height=\"1\">"));
    EXPECT_FALSE(SvgWidthOverHeight(R"(<svg width="100%" height="100%">)"));
    EXPECT_FALSE(SvgWidthOverHeight(R"(<svg width="10mm" height="20mm">)"));
    EXPECT_FALSE(SvgWidthOverHeight(R"(<svg width="10" height="0">)"));
    EXPECT_FALSE(SvgWidthOverHeight(R"(<svg width="10" height="-4">)"));
    EXPECT_FALSE(SvgWidthOverHeight(R"(<svg width="10">)"));
    EXPECT_FALSE(SvgWidthOverHeight(R"(<svg width="10" viewBox="0 0 5">)"));
    EXPECT_FALSE(SvgWidthOverHeight(R"(<svg width="10" height="5)"));
    EXPECT_FALSE(SvgWidthOverHeight(R"(<svg width=10 height=5>)"));
}

TEST(SvgShapeCountTest, CountsShapeElementsOnly) {
    // One of each shape element makes 7; the closing circle tag is not counted a second time.
    EXPECT_EQ(zk::SvgShapeCount(R"(<svg><path d="M0 0"/><rect/><circle r="1"></circle>)"
                                R"(<ellipse/><line/><polyline/><polygon/></svg>)"),
              7);
    // A line break or a tab ends an element's name just as a space does.
    EXPECT_EQ(zk::SvgShapeCount("<svg>\n<rect\nwidth='1'/><g><line\t/></g></svg>"), 2);
    // The whole name has to match, so pathology is no path, and the word rect inside a text
    // element is content, not a tag.
    EXPECT_EQ(zk::SvgShapeCount(R"(<svg><linearGradient/><pathology/><text>rect</text></svg>)"), 0);
}

}  // namespace
