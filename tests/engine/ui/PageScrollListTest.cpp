#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/PageScrollList.h"
#include "engine/ui/RectMask.h"

namespace engine::testing {
namespace {

constexpr float PageWidth = 800.0f;

// An 800 x 600 list at the screen centre (x 140 to 940); each page is a panel that takes pointers,
// so that a drag anywhere on it reaches the list.
class PageScrollListTest : public UiFixture {
protected:
    SceneObject& view = Panel(canvasObject, "view", {PageWidth, 600});
    PageScrollList& list = view.AddComponent<PageScrollList>();
    SceneObject& content = Element(view, "content", {0, 0});
    ObjectTemplate page{"Page", [](SceneObject& root) {
                            root.AddComponent<RectTransform>();
                            root.AddComponent<Image>();
                        }};

    PageScrollListTest() {
        view.AddComponent<RectMask>();
        list.SetContent(&RectOf(content));
    }

    void AddPages(int count) {
        for (int index = 0; index < count; ++index) {
            list.AddPage(page);
        }
    }

    float LeftOf(SceneObject& object) { return RectOf(object).WorldCorners()[0].x; }

    // A finger down at the centre, moved `pixels` sideways in `frames` equal steps one frame
    // apart, held still for `restFrames`, then lifted.
    void Drag(float pixels, int frames, int restFrames = 0) {
        events.PointerDown(0, ScreenCentre);
        runtime.Step();
        for (int frame = 1; frame <= frames; ++frame) {
            events.PointerMove(0, ScreenCentre + Vec2{pixels * frame / frames, 0.0f});
            runtime.Step();
        }
        for (int frame = 0; frame < restFrames; ++frame) {
            events.PointerMove(0, ScreenCentre + Vec2{pixels, 0.0f});
            runtime.Step();
        }
        events.PointerUp(0, ScreenCentre + Vec2{pixels, 0.0f});
    }
};

TEST_F(PageScrollListTest, PagesGoAtTheBackAndLeaveFromTheFront) {
    AddPages(3);
    runtime.Step();
    std::vector<SceneObject*> pages = list.Pages();
    ASSERT_EQ(list.PageCount(), 3);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0]->GetTransform().Parent(), &content.GetTransform());
    for (int index = 0; index < 3; ++index) {
        EXPECT_NEAR(LeftOf(*pages[index]), 140.0f + PageWidth * index, 1e-3f);
        EXPECT_NEAR(RectOf(*pages[index]).GetRect().size.x, PageWidth, 1e-3f);
    }

    // Away from the first page, removing the front keeps the page in view where it is.
    list.SnapToPage(2, false);
    EXPECT_NEAR(LeftOf(*pages[2]), 140.0f, 1e-3f);
    Ref<SceneObject> removed{pages[0]};
    list.RemoveFrontPage();
    EXPECT_FALSE(removed->ActiveSelf());
    EXPECT_EQ(list.Pages(), (std::vector<SceneObject*>{pages[1], pages[2]}));
    EXPECT_EQ(list.CurrentPage(), 1);
    EXPECT_NEAR(LeftOf(*pages[2]), 140.0f, 1e-3f);
    runtime.Step();
    EXPECT_FALSE(removed);

    list.RemoveFrontPage();
    list.RemoveFrontPage();
    list.RemoveFrontPage();  // nothing left: nothing happens
    EXPECT_EQ(list.PageCount(), 0);
    EXPECT_EQ(list.CurrentPage(), 0);
    Drag(-500.0f, 5);  // a drag over an empty list goes nowhere
    runtime.RunFor(0.5);
    EXPECT_EQ(list.CurrentPage(), 0);

    // The list fills again from the first page.
    AddPages(2);
    runtime.Step();
    EXPECT_NEAR(LeftOf(*list.Pages()[0]), 140.0f, 1e-3f);
}

TEST_F(PageScrollListTest, SnapToPageEasesThereAndKeepsWithinThePages) {
    AddPages(3);
    list.SnapToPage(1);
    EXPECT_EQ(list.CurrentPage(), 1);
    runtime.Step();
    EXPECT_GT(list.Position(), 0.0f);
    EXPECT_LT(list.Position(), 1.0f);
    runtime.RunFor(PageScrollList::SnapSeconds + 0.1);
    EXPECT_FLOAT_EQ(list.Position(), 1.0f);
    list.SnapToPage(7, false);
    EXPECT_EQ(list.CurrentPage(), 2);
    list.SnapToPage(-3, false);
    EXPECT_EQ(list.CurrentPage(), 0);
}

// Drags from the first of three pages (negative pixels drag to the left, bringing the next page).
struct DragCase {
    const char* name;
    float pixels;
    int frames;
    int restFrames;
    int startPage;
    int expectedPage;
};

class PageScrollListDragTest : public PageScrollListTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PageScrollListDragTest, ReleaseSnapsToTheRightPage) {
    const DragCase& drag = GetParam();
    AddPages(3);
    list.SnapToPage(drag.startPage, false);
    runtime.Step();
    Drag(drag.pixels, drag.frames, drag.restFrames);
    runtime.RunFor(PageScrollList::SnapSeconds + 0.1);
    EXPECT_EQ(list.CurrentPage(), drag.expectedPage);
    EXPECT_FLOAT_EQ(list.Position(), static_cast<float>(drag.expectedPage));
    EXPECT_NEAR(LeftOf(*list.Pages()[drag.expectedPage]), 140.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, PageScrollListDragTest,
    ::testing::Values(
        // Slow drags settle on the nearest page.
        DragCase{"SlowPastHalfway", -500.0f, 60, 0, 0, 1},
        DragCase{"SlowShortOfHalfway", -300.0f, 60, 0, 0, 0},
        DragCase{"SlowBackPastHalfway", 500.0f, 60, 0, 1, 0},
        DragCase{"SlowAcrossTwoPages", -1500.0f, 90, 0, 0, 2},
        // A quick flick turns one page however short it is, either way, but not past the ends.
        DragCase{"QuickShortFlick", -120.0f, 3, 0, 0, 1}, DragCase{"QuickFlickBack", 120.0f, 3, 0, 2, 1},
        DragCase{"FlickPastTheLastPage", -120.0f, 3, 0, 2, 2},
        DragCase{"FlickBeforeTheFirstPage", 120.0f, 3, 0, 0, 0},
        // A flick that came to rest before the finger lifted is a slow drag.
        DragCase{"FlickThenRest", -120.0f, 3, 12, 0, 0}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(PageScrollListTest, AListOfOnePageStaysPut) {
    AddPages(1);
    for (const float pixels : {-600.0f, 600.0f}) {
        Drag(pixels, 3);
        runtime.RunFor(0.5);
        EXPECT_EQ(list.CurrentPage(), 0);
        EXPECT_NEAR(LeftOf(*list.Pages()[0]), 140.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace engine::testing
