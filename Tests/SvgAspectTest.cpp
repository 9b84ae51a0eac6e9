/*
 * Checks how SvgAspect reads width divided by height from the text of an SVG's root tag, and when
 * it gives no value. The checks that expect a shape dereference the result directly, so it must
 * hold a value there.
 */
#include <gtest/gtest.h>

#include "Engine/Render/SvgAspect.h"

namespace {

using zk::SvgAspect;

TEST(SvgAspectTest, WidthAndHeightAttributesGiveTheShape) {
    EXPECT_FLOAT_EQ(*SvgAspect(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" )"
                               R"(height="1920" viewBox="0 0 10 10"><rect/></svg>)"),
                    1080.0f / 1920.0f);
    // Single quotes, spaces around the equals sign and a px suffix are accepted.
    EXPECT_FLOAT_EQ(*SvgAspect("<svg width='64px' height = '32.5px'>"), 64.0f / 32.5f);
}

TEST(SvgAspectTest, ViewBoxStandsInForAMissingSide) {
    EXPECT_FLOAT_EQ(*SvgAspect(R"(<svg viewBox="0 0 640 160">)"), 4.0f);
    // The viewBox lends its own width, unscaled: 300 / 50 = 6, although the box itself has the
    // shape 3.
    EXPECT_FLOAT_EQ(*SvgAspect(R"(<svg viewBox="-5,-5, 300,100" height="50">)"), 6.0f);
}

TEST(SvgAspectTest, TheRootElementIsFoundAfterAPrologue) {
    EXPECT_FLOAT_EQ(*SvgAspect("<?xml version=\"1.0\"?>\n<!-- art -->\n"
                               "<svg\n\twidth=\"2\"\n\theight=\"1\">"),
                    2.0f);
}

TEST(SvgAspectTest, OtherAttributesEndingInTheSameNameAreNotTheSize) {
    EXPECT_FALSE(SvgAspect(R"(<svg stroke-width="3" data-height="4">)"));
    EXPECT_FLOAT_EQ(*SvgAspect(R"(<svg stroke-width="3" width="6" height="2">)"), 3.0f);
}

// Percentages, millimetres, zero or negative sides, a three-number viewBox and unquoted or
// unclosed values give no result.
TEST(SvgAspectTest, SizesOnlyDrawingCanTellAreLeftToIt) {
    EXPECT_FALSE(SvgAspect(""));
    EXPECT_FALSE(SvgAspect("<svg>"));
    EXPECT_FALSE(SvgAspect("<svgx width=\"1\" height=\"1\">"));
    EXPECT_FALSE(SvgAspect(R"(<svg width="100%" height="100%">)"));
    EXPECT_FALSE(SvgAspect(R"(<svg width="10mm" height="20mm">)"));
    EXPECT_FALSE(SvgAspect(R"(<svg width="10" height="0">)"));
    EXPECT_FALSE(SvgAspect(R"(<svg width="10" height="-4">)"));
    EXPECT_FALSE(SvgAspect(R"(<svg width="10">)"));
    EXPECT_FALSE(SvgAspect(R"(<svg width="10" viewBox="0 0 5">)"));
    EXPECT_FALSE(SvgAspect(R"(<svg width="10" height="5)"));
    EXPECT_FALSE(SvgAspect(R"(<svg width=10 height=5>)"));
}

}  // namespace
