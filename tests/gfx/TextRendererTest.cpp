#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/gfx/TextRenderer.h"

namespace engine::gfx {
namespace {

// Text is laid out at one pixel per unit here, so sizes read as pixels.
class TextRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // The suite owns this raw pointer until TearDownTestSuite deletes it. On failure it stays
        // null and the error text is kept for the skip message.
        renderer = TextRenderer::Create(Font::DefaultPattern, error).release();
        problem = error;
    }
    static void TearDownTestSuite() {
        delete renderer;
        renderer = nullptr;
    }
    void SetUp() override {
        // Skipping here keeps the test body from running, so the bodies use the renderer without a
        // null check.
        if (!renderer) {
            GTEST_SKIP() << "no font: " << problem;
        }
    }

    // Overwrites the font size of the style passed in. A test that needs another size uses a size
    // tag or calls the renderer directly.
    static TextBitmap Render(std::string_view text, float wrapWidth = 0.0f, TextStyle style = {}) {
        style.fontSize = 40.0f;
        return renderer->Render(text, style, 1.0f, wrapWidth);
    }

    // The first and last columns of a band of rows that have any coverage; (-1, -1) for none.
    static std::pair<int, int> InkColumns(const TextBitmap& bitmap, int top, int bottom) {
        std::pair<int, int> columns{-1, -1};
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // Alpha has to pass 128, so faint edge pixels do not move the columns.
                if (bitmap.At(x, y)[3] > 128) {
                    // The first hit must replace -1 outright, since min would keep it; max needs
                    // no such case.
                    columns.first = columns.first < 0 ? x : std::min(columns.first, x);
                    columns.second = std::max(columns.second, x);
                }
            }
        }
        return columns;
    }

    static inline TextRenderer* renderer = nullptr;
    static inline std::string problem;
};

TEST_F(TextRendererTest, LinesBreakAtNewlinesAndBetweenWordsToFitTheWidth) {
    const int lineHeight = Render("A").height;
    const int twoWords = Render("one two").width;
    struct Case {
        const char* text;
        float wrapWidth;
        int lines;
    };
    const Case cases[] = {
        {"one two three", 0.0f, 1},
        {"one two three", static_cast<float>(twoWords) + 2.0f, 2},
        // Every word on a line of its own; none is cut even where it is wider than the line.
        {"one two three", 5.0f, 3},
        {"unbreakable", 5.0f, 1},
        {"a\nb", 0.0f, 2},
        {"a\n\nb", 0.0f, 3},
        {"a\r\nb", 0.0f, 2},
        // A word whose colour changes inside it stays whole.
        {"on<color=#ff0000>e</color> two", static_cast<float>(Render("one").width) + 2.0f, 2},
    };
    for (const Case& c : cases) {
        const TextBitmap bitmap = Render(c.text, c.wrapWidth);
        EXPECT_EQ(bitmap.height, c.lines * lineHeight) << c.text << " at " << c.wrapWidth;
        // At a width of 5 the words are wider than the line and stay uncut, and a width of 0 sets
        // no limit, so neither can be held to the wrap width.
        if (c.lines > 1 && c.wrapWidth > 10.0f) {
            EXPECT_LE(bitmap.width, c.wrapWidth) << c.text;
        }
    }
}

TEST_F(TextRendererTest, EachLineSitsAcrossTheWidestByAlignment) {
    struct Case {
        Alignment alignment;
        // Where the short line's ink is centred, as a share of the bitmap's width.
        float centre;
    };
    const Case cases[] = {
        {Alignment::UpperLeft, 0.05f},
        {Alignment::MiddleCenter, 0.5f},
        {Alignment::LowerRight, 0.95f},
    };
    for (const Case& c : cases) {
        const TextBitmap bitmap = Render("WWWWWWWW\nI", 0.0f, {.alignment = c.alignment});
        // Both lines are equally tall, so the lower half holds just the "I". Including the upper
        // half would measure the wide line instead.
        const auto [first, last] = InkColumns(bitmap, bitmap.height / 2, bitmap.height);
        ASSERT_GE(first, 0);
        EXPECT_NEAR((first + last) / 2.0f / static_cast<float>(bitmap.width), c.centre, 0.05f)
            << static_cast<int>(c.alignment);
    }
}

TEST_F(TextRendererTest, SizesScaleTheTextAndStopAtTheLargestFace) {
    const TextBitmap plain = Render("A");
    const TextBitmap big = Render("<size=80>A</size>");
    EXPECT_NEAR(static_cast<float>(big.height) / static_cast<float>(plain.height), 2.0f, 0.1f);
    // Mixed sizes share a baseline: the small letter sits at the bottom of the line, not the top.
    const TextBitmap mixed = Render("<size=80>A</size>a");
    // Only the tall A should reach the upper half. The small letter adds ink further right in the
    // lower half, so the last column there must be greater.
    const auto small = InkColumns(mixed, 0, mixed.height / 2);
    const auto letterA = InkColumns(mixed, mixed.height / 2, mixed.height);
    EXPECT_LT(small.second, letterA.second);

    TextStyle huge;
    huge.fontSize = 4000.0f;
    const TextBitmap capped = renderer->Render("A", huge, 1.0f, 0.0f);
    // At one pixel per unit this asks for 4000 pixels. The face stops at its maximum, and the
    // bitmap reports the reduced scale so that its size can still be turned back into units.
    EXPECT_FLOAT_EQ(capped.pixelsPerUnit, static_cast<float>(Font::MaxPixelSize) / 4000.0f);
    EXPECT_LT(capped.height, 2 * Font::MaxPixelSize);
}

TEST_F(TextRendererTest, OutlineWidensTheBitmapByItsMarginInItsColour) {
    TextStyle style;
    style.color = Color::White();
    style.outlineColor = Color{0.0f, 0.0f, 1.0f, 1.0f};
    style.outlineWidth = 3.0f;
    const TextBitmap outlined = Render("l", 0.0f, style);
    const TextBitmap plain = Render("l");
    EXPECT_EQ(outlined.margin, 3);
    // The margin of 3 lies on both sides: 3 + 3 = 6.
    EXPECT_EQ(outlined.width, plain.width + 6);
    EXPECT_EQ(outlined.height, plain.height + 6);
    // Across the middle: blue outline, white fill, blue outline.
    std::string seen;
    for (int x = 0; x < outlined.width; ++x) {
        const auto pixel = outlined.At(x, outlined.height / 2);
        // White is high in blue too, so blue also requires low red. Blended pixels become '.' and
        // are ignored.
        const char kind = pixel[2] > 240 && pixel[0] < 15 ? 'b' : pixel[0] > 240 ? 'w' : '.';
        // Repeats collapse, so columns reading "bbb.ww.bbb" give "bwb" whatever the stroke's
        // thickness.
        if (kind != '.' && (seen.empty() || seen.back() != kind)) {
            seen += kind;
        }
    }
    EXPECT_EQ(seen, "bwb");
}

TEST_F(TextRendererTest, TextWithNothingToShowOrBrokenInputIsSafe) {
    TextStyle broken;
    broken.fontSize = std::nanf("");
    // Called directly because the helper would replace the NaN with 40.
    EXPECT_TRUE(renderer->Render("text", broken, 1.0f, 0.0f).Empty());
    EXPECT_TRUE(renderer->Render("text", {}, 0.0f, 0.0f).Empty());
    EXPECT_TRUE(renderer->Render("text", {}, INFINITY, 0.0f).Empty());
    EXPECT_TRUE(Render("").Empty());
    EXPECT_TRUE(Render("   \n  ").Empty());
    EXPECT_TRUE(Render("<b></b>").Empty());
    // Bytes that are not UTF-8 still show as something.
    EXPECT_FALSE(Render("\xFF\xFE\xE2\x82").Empty());
    // Past the largest texture side the picture is cut, not refused.
    const TextBitmap wide = Render(std::string(2000, 'W'));
    EXPECT_EQ(wide.width, TextBitmap::MaxSide);
    EXPECT_EQ(wide.pixels.size(), static_cast<size_t>(wide.width) * wide.height * 4);
}

// The benchmarks read the count to see labels rasterised again frame after frame.
TEST_F(TextRendererTest, EveryTextRasterisedCountsAndRefusedOnesDoNot) {
    const int64_t before = TextRenderer::Rasterisations();
    Render("Power");
    Render("Power up");
    EXPECT_EQ(TextRenderer::Rasterisations() - before, 2);
    TextStyle broken;
    broken.fontSize = std::nanf("");
    renderer->Render("Power", broken, 1.0f, 0.0f);
    Render("");
    EXPECT_EQ(TextRenderer::Rasterisations() - before, 2);
}

// A text asked for again with the same pixels to show comes from memory, exactly as it would have
// been drawn; anything that changes a pixel draws it afresh.
TEST_F(TextRendererTest, TextAskedForAgainWithTheSamePixelsIsNotRasterisedAgain) {
    std::string error;
    const std::unique_ptr<TextRenderer> fresh = TextRenderer::Create(Font::DefaultPattern, error);
    ASSERT_TRUE(fresh) << error;
    TextStyle outlined;
    outlined.outlineWidth = 2.0f;
    TextStyle red = outlined;
    red.color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    const float oneLine = static_cast<float>(fresh->Render("two words", red, 0.6f, 0.0f).width);
    struct Case {
        const char* what;
        TextStyle style;
        float pixelsPerUnit;
        float wrapWidth;
        bool rasterised;
    };
    // Each case after the first is asked for right after the one before it.
    const Case cases[] = {
        {"first", outlined, 0.5f, 0.0f, true},
        {"again", outlined, 0.5f, 0.0f, false},
        {"scale off in the last digits", outlined, 0.5000001f, 0.0f, false},
        {"a larger pixel size", outlined, 0.6f, 0.0f, true},
        {"another colour", red, 0.6f, 0.0f, true},
        {"a wrap width wider than the text", red, 0.6f, 500.0f, true},
        {"less than a pixel wider still", red, 0.6f, 500.7f, false},
        {"a wrap width that breaks the line", red, 0.6f, oneLine * 0.8f, true},
    };
    for (const Case& c : cases) {
        const int64_t before = TextRenderer::Rasterisations();
        const TextBitmap got = renderer->Render("two words", c.style, c.pixelsPerUnit, c.wrapWidth);
        EXPECT_EQ(TextRenderer::Rasterisations() - before, c.rasterised ? 1 : 0) << c.what;
        const TextBitmap drawn = fresh->Render("two words", c.style, c.pixelsPerUnit, c.wrapWidth);
        EXPECT_EQ(got.width, drawn.width) << c.what;
        EXPECT_EQ(got.height, drawn.height) << c.what;
        EXPECT_EQ(got.margin, drawn.margin) << c.what;
        EXPECT_FLOAT_EQ(got.pixelsPerUnit, drawn.pixelsPerUnit) << c.what;
        EXPECT_TRUE(got.pixels == drawn.pixels) << c.what;
    }
}

// Text drawn at ever new sizes (a zoom) keeps a bounded number of faces open, and each size still
// comes out at its own height however often its face was let go and opened again.
TEST_F(TextRendererTest, TextAtMoreSizesThanFacesKeptStillDrawsEverySizeRight) {
    constexpr int Sizes = static_cast<int>(TextRenderer::FacesKept) + 20;
    std::vector<int> heights;
    for (int size = 0; size < Sizes; ++size) {
        TextStyle style;
        style.fontSize = static_cast<float>(10 + size);
        heights.push_back(renderer->Render("Hx", style, 1.0f, 0.0f).height);
        EXPECT_LE(renderer->GetFont().OpenFaces(), TextRenderer::FacesKept + 1);
    }
    EXPECT_LT(heights.front(), heights.back());
    for (int size = Sizes - 1; size >= 0; --size) {
        TextStyle style;
        style.fontSize = static_cast<float>(10 + size);
        // Another text, so that the face draws it rather than memory.
        EXPECT_EQ(renderer->Render("xH", style, 1.0f, 0.0f).height, heights[size]) << 10 + size;
    }
}

TEST(FontTest, TrimLetsTheFacesUsedLongestAgoGo) {
    std::string error;
    const std::unique_ptr<Font> font = Font::Open(Font::DefaultPattern, error);
    ASSERT_TRUE(font) << error;
    font->Trim(0);
    _TTF_Font* small = font->Face(10, false, 0);
    _TTF_Font* bold = font->Face(10, true, 0);
    _TTF_Font* outlined = font->Face(10, false, 2);
    ASSERT_TRUE(small && bold && outlined);
    EXPECT_EQ(font->Face(10, false, 0), small);
    font->Trim(2);
    EXPECT_EQ(font->OpenFaces(), 2u);
    // The two used last are still the same faces; the bold one is opened afresh.
    EXPECT_EQ(font->Face(10, false, 2), outlined);
    EXPECT_EQ(font->Face(10, false, 0), small);
    EXPECT_EQ(font->OpenFaces(), 2u);
    EXPECT_NE(font->Face(10, true, 0), nullptr);
    EXPECT_EQ(font->OpenFaces(), 3u);
}

TEST(FontTest, RequestsNameAFileOrAFontconfigPattern) {
    std::string error;
    const std::filesystem::path found = Font::Locate(Font::DefaultPattern, error);
    EXPECT_EQ(found.filename(), "DejaVuSans-Bold.ttf") << error;

    const std::filesystem::path notFont = std::filesystem::temp_directory_path() / "ironstack-not-a-font.ttf";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // font is opened.
    std::ofstream(notFont) << "plain text";
    struct Case {
        std::string request;
        std::string named;
    };
    const Case cases[] = {
        {"/no/such/font.ttf", "'/no/such/font.ttf' does not exist"},
        {notFont.string(), notFont.string() + "' could not be read"},
    };
    for (const Case& c : cases) {
        // Keeps a message left by an earlier call from satisfying this case.
        error.clear();
        EXPECT_EQ(Font::Open(c.request, error), nullptr);
        EXPECT_THAT(error, ::testing::HasSubstr(c.named));
    }
    std::filesystem::remove(notFont);

    setenv(Font::EnvironmentVariable, "/chosen/font.ttf", 1);
    EXPECT_EQ(Font::DefaultRequest(), "/chosen/font.ttf");
    // An empty value counts as unset and falls back to the default pattern.
    setenv(Font::EnvironmentVariable, "", 1);
    EXPECT_EQ(Font::DefaultRequest(), Font::DefaultPattern);
    unsetenv(Font::EnvironmentVariable);
}

}  // namespace
}  // namespace engine::gfx
