/*
 * Loads small interface scenes from JSON text and compares where their rectangles land on the
 * screen. Box builds the text of one object and can be nested, Show puts it under a canvas and
 * loads it, and Sides reads back the edges as whole numbers. The expected numbers follow from a
 * default screen of 1080 by 1920 with y pointing up. The last test turns from positions to when
 * the canvas rebuilds its drawing.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Layout/RectTransform.h"
#include "support/AllocationCounter.h"
#include "support/TestWorld.h"

#include <fmt/ranges.h>

namespace Engine {
namespace {

class Layout : public testing::Test, public Testing::TestWorld {
protected:
    /// An object with a rectangle.
    static std::string Box(std::string_view name, std::string_view rect, std::string_view component = "",
                           std::initializer_list<std::string> children = {}) {
        // Doubled braces give single ones in the output. The rectangle's fields are pasted after a
        // comma, so they must not be empty, while the comma before the extra component is added
        // only if there is one.
        return fmt::format(R"({{ "name": "{}", "components": [ {{ "$type": "Rect", {} }}{}{} ], "children": [ {} ] }})",
                           name, rect, component.empty() ? "" : ",", component, fmt::join(children, ","));
    }

    void Show(const std::string& box) {
        Load(R"([ { "name": "Screen", "components": [ { "$type": "Canvas" } ], "children": [)" + box + "] } ]");
    }

    /// Left, bottom, right and top on the screen.
    std::array<int, 4> Sides(std::string_view path) {
        const Rect rect = Get<RectTransform>(path).LocalRect();
        const Transform& transform = Object(path).GetTransform();
        // Two opposite corners are enough as long as nothing is rotated; for a turned box they
        // would not be its bounds.
        const Vector3 min = transform.TransformPoint({rect.min, 0}), max = transform.TransformPoint({rect.max, 0});
        return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
    }
};

TEST_F(Layout, PlacesByAnchors) {
    // The four margins run left, top, right, bottom: [1, 2, 3, 4] gives left 1, right 1080 - 3 =
    // 1077 and bottom 4. In the last case the area is 540 wide and capped at 100 around its
    // middle, 810, while a maximum of 0 sets no limit on the height.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {R"("size": [200, 100])", {440, 910, 640, 1010}},
        {R"("margin": [10, 20])", {10, 20, 1070, 1900}},
        {R"("anchor": "TopRight", "size": 100, "margin": 30)", {950, 1790, 1050, 1890}},
        {R"("anchor": "StretchBottom", "size": [0, 80], "margin": [1, 2, 3, 4])", {1, 4, 1077, 84}},
        {R"("anchor": "Left", "size": 100, "pivot": [0.5, 0], "offset": [5, 7])", {-45, 967, 55, 1067}},
        {R"("anchorMin": [0.5, 0], "anchorMax": [1, 0.5], "maxSize": [100, 0])", {760, 0, 860, 960}}};
    for (const auto& [rect, expected] : cases) {
        Show(Box("Box", rect));
        EXPECT_EQ(Sides("Box"), expected) << rect;
    }
}

TEST_F(Layout, KeepsThePageWholeInAWideWindow) {
    Show(Box("Back", R"("anchor": "Stretch")", "", {Box("Page", R"("anchor": "Page")")}));
    Resolve<Screen>().Resize(1280, 720);
    // An empty window size is ignored, so the layout below is still that of 1280 by 720.
    Resolve<Screen>().Resize(0, 0);

    EXPECT_EQ(Sides("Back"), (std::array{0, 0, 1920, 1080}));
    // The page keeps its 1080 by 1920 shape, scaled by 1080 / 1920 = 0.5625 to a width of 607.5.
    // Centred on 960 it spans 656.25 to 1263.75, which is then rounded.
    EXPECT_EQ(Sides("Page"), (std::array{656, 0, 1264, 1080}));
}

TEST_F(Layout, AColumnFitsItsActiveChildrenInTheirOrder) {
    Show(Box("Column", R"("anchor": "BottomLeft")", R"({ "$type": "Column", "padding": 10, "spacing": 5 })",
             {Box("A", R"("size": [200, 50])"), Box("B", R"("size": [0, 30])"), Box("C", R"("size": [100, 20])")}));
    // The width is the widest child plus padding, 200 + 20. The height is 50 + 30 + 20, two gaps
    // of 5 and 20 of padding.
    EXPECT_EQ(Sides("Column"), (std::array{0, 0, 220, 130}));
    // B has no width of its own and is stretched to the column's inner width.
    EXPECT_EQ(Sides("B"), (std::array{10, 35, 210, 65}));

    Object("A").SetActive(false);
    Object("C").SetSiblingIndex(0);
    // The inactive A takes neither room nor a gap. C is now on top, so B sits on the bottom
    // padding and is as wide as C, 100.
    EXPECT_EQ(Sides("B"), (std::array{10, 10, 110, 40}));
    Object("C").Destroy();
    // The check waits for a step after Destroy; then B alone leaves a width of 0 + 20 and a height
    // of 30 + 20.
    Step();
    EXPECT_EQ(Sides("Column"), (std::array{0, 0, 20, 50}));
}

TEST_F(Layout, ARowSharesWhatIsLeftAndCutsTheLongest) {
    Show(Box("Row", R"("anchor": "BottomLeft", "size": [420, 50])", R"({ "$type": "Row", "spacing": 10 })",
             {Box("A", R"("size": 100)"), Box("B", R"("flex": 1)"), Box("C", R"("flex": 2)")}));
    // After A and two gaps 300 remain, shared 1 to 2, so C gets 200 and starts at 100 + 10 + 100 +
    // 10.
    EXPECT_EQ(Sides("C"), (std::array{220, 0, 420, 50}));

    Show(Box("Row", R"("anchor": "BottomLeft", "size": [400, 50])", R"({ "$type": "Row" })",
             {Box("Long", R"("flex": 0)", "", {Box("In", R"("size": 900)")}),
              Box("Short", R"("flex": 0)", "", {Box("In", R"("size": 80)")})}));
    // The contents want 980 in a row of 400. The whole excess of 580 comes off the longest, which
    // shrinks to 320, and the short one keeps its 80.
    EXPECT_EQ(Sides("Short"), (std::array{320, 0, 400, 50}));
}

TEST_F(Layout, AGridWraps) {
    Show(Box("Grid", R"("anchor": "BottomLeft", "size": [250, 0])", R"({ "$type": "Grid", "spacing": 10 })",
             {Box("A", R"("size": 100)"), Box("B", R"("size": 100)"), Box("C", R"("size": 100)")}));
    // Two cells and a gap take 210 of 250, and a third would need 320. Each line is centred by
    // itself: the first starts at 20, and C alone at 75.
    EXPECT_EQ(Sides("B"), (std::array{130, 110, 230, 210}));
    EXPECT_EQ(Sides("C"), (std::array{75, 0, 175, 100}));
}

TEST_F(Layout, APositionSetThroughTheTransformIsAScreenPointAndHolds) {
    Resolve<Screen>().Resize(1280, 720);
    Show(Box("Marker", R"("anchor": "TopLeft", "size": 100)"));
    Transform& marker = Object("Marker").GetTransform();

    marker.SetPosition({300, 400, 0});
    Get<RectTransform>("Marker").SetSize({320, 320});
    Step();
    // The size is in layout units, so 320 * 0.5625 is 180 on the screen, still centred on the
    // point set before the resize.
    EXPECT_EQ(Sides("Marker"), (std::array{210, 310, 390, 490}));

    marker.SetPosition({500, 400, 0});
    marker.SetLocalScale(Vector3(0.5f));
    Step();
    Get<RectTransform>("Marker").SetOffset({0, 16});
    // The offset is added to the set position in layout units, untouched by the marker's own
    // scale: 16 * 0.5625 = 9 moves the centre from 400 to 409. The halved scale makes the box 90
    // wide.
    EXPECT_EQ(Sides("Marker"), (std::array{455, 364, 545, 454}));
}

TEST_F(Layout, DrawsAgainOnlyAfterAChange) {
    App().Scenes().LoadScene("Widgets");
    auto& group = Object("Panel").AddComponent<CanvasGroup>();
    Canvas& canvas = Get<Canvas>("Screen");
    // Drawing a few times first lets the buffers settle, so that the count below covers just the
    // unchanged case.
    for (int i = 0; i < 3; ++i)
        canvas.Drawing();

    const auto version = canvas.Drawing().Version();
    Step(2);
    const Testing::AllocationCounter allocations;
    EXPECT_EQ(canvas.Drawing().Version(), version);
    EXPECT_EQ(allocations.Count(), 0u);

    group.SetAlpha(0.5f);
    // The group's alpha multiplies the vertex's own 0.35, and the change shows without another
    // step.
    EXPECT_FLOAT_EQ(canvas.Drawing().Vertices().front().color.a, 0.35f / 2);
}

}
}
