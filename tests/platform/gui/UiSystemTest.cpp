/*
 * Checks the order in which UiSystem draws the whole GUI and the way it picks the target under a
 * point. Flat overlay comes first, then canvases by sorting order, and within a canvas each parent
 * before its children. Touches go the other way, to whatever was drawn last at that point among
 * the graphics that catch touches. Most draw tests give each image a number in its red channel and
 * compare the sequence of numbers collected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/OverlayPicture.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/UiScene.h"
#include "platform/gui/UiSystem.h"

using namespace lf;

namespace {

class UiSystemTest : public UiScene {
protected:
    // An image tagged by the red channel of its colour, so quads can be told apart.
    UiImage& Tagged(Component& parent, float tag, const Placement& p = {}) {
        // Images are appended under the parent in call order, and the tests count on that as the
        // order of siblings.
        LayoutRect& rect = MakeRect("image", parent, p);
        UiImage& image = rect.object().Add<UiImage>();
        image.color = {tag, 0, 0, 1};
        return image;
    }

    std::vector<float> DrawnTags() {
        UiDrawList list;
        list.quads.push_back({});  // left over from an earlier frame
        // Collect has to clear the list first; otherwise the leftover quad would put an extra tag
        // in front of every expected order.
        engine().Get<UiSystem>().Collect(list);
        std::vector<float> tags;
        for (const UiQuad& q : list.quads) tags.push_back(q.color.r);
        return tags;
    }
};

TEST_F(UiSystemTest, DrawsCanvasesBySortingOrderAndGraphicsInHierarchyOrder) {
    Canvas& top = MakeCanvas("top", 5);
    Canvas& bottom = MakeCanvas("bottom", -1);
    Canvas& middle = MakeCanvas("middle", 0);

    UiImage& panel = Tagged(top, 10);
    Tagged(panel, 11);
    UiImage& second = Tagged(panel, 12);
    Tagged(second, 13);
    // Made last under the canvas, so it is drawn after the panel's whole subtree, 13 included.
    Tagged(top, 14);

    Tagged(bottom, 1);
    UiImage& hidden = Tagged(bottom, 2);
    Tagged(hidden, 3);
    hidden.object().SetActiveFlag(false);  // takes its child along
    UiImage& disabled = Tagged(bottom, 4);
    disabled.SetEnabled(false);
    Tagged(disabled, 5);  // still drawn: only the graphic is off

    // The canvas object's own graphic goes under its children.
    UiImage& backdrop = middle.object().Add<UiImage>();
    backdrop.color = {7, 0, 0, 1};
    Tagged(middle, 8);

    // Canvas order -1 gives 1 and 5, order 0 gives 7 and 8, and order 5 gives the rest. Tags 2 and
    // 3 are gone with their inactive object, and 4 with its disabled image.
    EXPECT_EQ(DrawnTags(), (std::vector<float>{1, 5, 7, 8, 10, 11, 12, 13, 14}));

    top.object().SetActiveFlag(false);
    // Disabling a Canvas removes everything below it, while disabling an image left its child
    // visible.
    bottom.SetEnabled(false);
    EXPECT_EQ(DrawnTags(), (std::vector<float>{7, 8}));
}

TEST_F(UiSystemTest, CanvasesOfEqualSortingOrderDrawInTheOrderTheyWereMade) {
    const int orders[] = {2, 0, 2, 1, 0, 2};
    for (int i = 0; i < 6; ++i) Tagged(MakeCanvas("c", orders[i]), static_cast<float>(i + 1));
    // Tags are the creation number from 1. Order 0 holds canvases 2 and 5, order 1 holds 4, and
    // order 2 holds 1, 3 and 6, so equal orders must not be shuffled by the sort.
    EXPECT_EQ(DrawnTags(), (std::vector<float>{2, 5, 4, 1, 3, 6}));
}

TEST_F(UiSystemTest, FlatOverlayDrawsUnderCanvasesByDepth) {
    Canvas& canvas = MakeCanvas();
    Tagged(canvas, 9);
    auto overlay = [&](float tag, float z) {
        SceneObject& object = engine().CreateObject("overlay");
        object.transform().SetPosition({0.5f, 0.5f, z});
        OverlayPicture& t = object.Add<OverlayPicture>();
        t.texture = std::make_shared<Image>();
        // Overlay pictures double their colour, so half the tag is stored to have the full tag in
        // the quad.
        t.color = {tag / 2, 0, 0, 0.5f};
        t.pixelArea = {0, 0, 10, 10};
        return &t;
    };
    overlay(3, 2);
    overlay(1, -4);
    overlay(2, 0);
    // Lower z draws first: -4, 0, 2 give tags 1, 2, 3, whatever order they were made in. The
    // canvas comes last although it was created first.
    EXPECT_EQ(DrawnTags(), (std::vector<float>{1, 2, 3, 9}));
}

TEST_F(UiSystemTest, RaycastFindsTheTopmostTargetUnderThePoint) {
    Canvas& high = MakeCanvas("high", 3);
    Canvas& low = MakeCanvas("low", 1);
    // Both canvases cover the screen middle; the later-created one draws below.
    UiImage& lowFull = Tagged(low, 1, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    UiImage& button =
        Tagged(high, 2, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    UiImage& label = Tagged(button, 3, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // Anchored to the button's top right corner (740, 410), the badge spans x 720 to 760 and y 390
    // to 430.
    UiImage& badge = Tagged(button, 4, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {40, 40}});

    const glm::vec2 middle{640, 360};
    EXPECT_EQ(engine().Get<UiSystem>().CastRay(middle), &label);
    // A graphic that doesn't catch touches lets them through to the next one below, here its own
    // parent.
    label.catchesTouches = false;
    EXPECT_EQ(engine().Get<UiSystem>().CastRay(middle), &button);
    // The badge hangs over the button's top-right corner, above the button.
    EXPECT_EQ(engine().Get<UiSystem>().CastRay({745, 415}), &badge);
    EXPECT_EQ(engine().Get<UiSystem>().CastRay({735, 405}), &badge);
    // Just outside the badge, whose left edge is 720 and lower edge 390, but still inside the
    // button.
    EXPECT_EQ(engine().Get<UiSystem>().CastRay({715, 385}), &button);
    // Outside the button only the low canvas is left.
    EXPECT_EQ(engine().Get<UiSystem>().CastRay({100, 100}), &lowFull);
    // Switching off the button's object takes the label and badge with it, so the touch falls
    // through to the lower canvas.
    button.object().SetActiveFlag(false);
    EXPECT_EQ(engine().Get<UiSystem>().CastRay(middle), &lowFull);
    lowFull.catchesTouches = false;
    EXPECT_EQ(engine().Get<UiSystem>().CastRay(middle), nullptr);
}

TEST_F(UiSystemTest, RaycastReachesTheFlatOverlayBelowCanvases) {
    Canvas& canvas = MakeCanvas();
    UiImage& corner = Tagged(canvas, 1, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}});
    SceneObject& object = engine().CreateObject("fire");
    object.transform().SetPosition({0, 0, 0});
    OverlayPicture& fire = object.Add<OverlayPicture>();
    fire.pixelArea = {0, 0, 300, 300};  // no texture: unseen, still touchable
    // The picture covers this point as well, but anything on a canvas lies above it.
    EXPECT_EQ(engine().Get<UiSystem>().CastRay({50, 50}), &corner);
    EXPECT_EQ(engine().Get<UiSystem>().CastRay({200, 200}), &fire);
    fire.catchesTouches = false;
    EXPECT_EQ(engine().Get<UiSystem>().CastRay({200, 200}), nullptr);
}

TEST_F(UiSystemTest, QuadRectsComeFromTheResolvedLayout) {
    Canvas& canvas = MakeCanvas();
    // Both ratios are 2 (1280 / 640 and 720 / 360), so the blend factor of 0.5 between width and
    // height doesn't affect the result.
    canvas.ScaleWithScreenSize({640, 360}, 0.5f);  // ×2 on 1280×720
    UiImage& bar = Tagged(canvas, 1, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 30}});
    UiDrawList list;
    engine().Get<UiSystem>().Collect(list);
    ASSERT_EQ(list.quads.size(), 1u);
    // In canvas units the bar is 640 - 20 = 620 wide and 30 high, with its top edge 10 below the
    // canvas top. Doubled, that is 1240×60 with 20 px free at the left, right and top, so its
    // lower edge is at 640.
    ExpectRectNear(list.quads[0].rect, {20, 720 - 20 - 60, 1240, 60});
    ExpectRectNear(list.quads[0].rect, bar.Find<LayoutRect>()->ScreenRect());
}

}  // namespace
