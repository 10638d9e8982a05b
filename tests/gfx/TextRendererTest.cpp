#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/gfx/Font.h"
#include "engine/gfx/TextRenderer.h"

namespace engine::gfx {
namespace {

// Text is laid out at one pixel per unit here, so sizes read as pixels.
class TextRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        renderer = TextRenderer::Create(Font::DefaultPattern, error).release();
        problem = error;
    }
    static void TearDownTestSuite() {
        delete renderer;
        renderer = nullptr;
    }
    void SetUp() override {
        if (!renderer) {
            GTEST_SKIP() << "no font: " << problem;
        }
    }

    static TextBitmap Render(std::string_view text, float wrapWidth = 0.0f, TextStyle style = {}) {
        style.fontSize = 40.0f;
        return renderer->Render(text, style, 1.0f, wrapWidth);
    }

    // The first and last columns of a band of rows that have any coverage; (-1, -1) for none.
    static std::pair<int, int> InkColumns(const TextBitmap& bitmap, int top, int bottom) {
        std::pair<int, int> columns{-1, -1};
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.At(x, y)[3] > 128) {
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
    const auto small = InkColumns(mixed, 0, mixed.height / 2);
    const auto letterA = InkColumns(mixed, mixed.height / 2, mixed.height);
    EXPECT_LT(small.second, letterA.second);

    TextStyle huge;
    huge.fontSize = 4000.0f;
    const TextBitmap capped = renderer->Render("A", huge, 1.0f, 0.0f);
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
    EXPECT_EQ(outlined.width, plain.width + 6);
    EXPECT_EQ(outlined.height, plain.height + 6);
    // Across the middle: blue outline, white fill, blue outline.
    std::string seen;
    for (int x = 0; x < outlined.width; ++x) {
        const auto pixel = outlined.At(x, outlined.height / 2);
        const char kind = pixel[2] > 240 && pixel[0] < 15 ? 'b' : pixel[0] > 240 ? 'w' : '.';
        if (kind != '.' && (seen.empty() || seen.back() != kind)) {
            seen += kind;
        }
    }
    EXPECT_EQ(seen, "bwb");
}

TEST_F(TextRendererTest, TextWithNothingToShowOrBrokenInputIsSafe) {
    TextStyle broken;
    broken.fontSize = std::nanf("");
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
    Render("Power");
    EXPECT_EQ(TextRenderer::Rasterisations() - before, 2);
    TextStyle broken;
    broken.fontSize = std::nanf("");
    renderer->Render("Power", broken, 1.0f, 0.0f);
    Render("");
    EXPECT_EQ(TextRenderer::Rasterisations() - before, 2);
}

TEST(FontTest, RequestsNameAFileOrAFontconfigPattern) {
    std::string error;
    const std::filesystem::path found = Font::Locate(Font::DefaultPattern, error);
    EXPECT_EQ(found.filename(), "DejaVuSans-Bold.ttf") << error;

    const std::filesystem::path notFont = std::filesystem::temp_directory_path() / "ironstack-not-a-font.ttf";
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
        error.clear();
        EXPECT_EQ(Font::Open(c.request, error), nullptr);
        EXPECT_THAT(error, ::testing::HasSubstr(c.named));
    }
    std::filesystem::remove(notFont);

    setenv(Font::EnvironmentVariable, "/chosen/font.ttf", 1);
    EXPECT_EQ(Font::DefaultRequest(), "/chosen/font.ttf");
    setenv(Font::EnvironmentVariable, "", 1);
    EXPECT_EQ(Font::DefaultRequest(), Font::DefaultPattern);
    unsetenv(Font::EnvironmentVariable);
}

}  // namespace
}  // namespace engine::gfx
