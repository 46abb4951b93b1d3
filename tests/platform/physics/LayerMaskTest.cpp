/*
 * Checks the lookup between layer names and numbers, the mask with one bit per layer, and the
 * table of layer pairs that ignore each other. Valid layers run from 0 to 31, and numbers outside
 * that range must give a harmless answer instead of an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/LayerMask.h"

using namespace lf;

namespace {

TEST(LayerMaskTest, BuiltInLayerNames) {
    struct Case {
        const char* name;
        int layer;
    };
    // Lookup is case-sensitive, so "default" is unknown and gives -1.
    for (Case c :
         {Case{"Default", 0}, Case{"TransparentFX", 1}, Case{"Ignore CastRay", 2}, Case{"Water", 4},
          Case{"UI", 5}, Case{"Nowhere", -1}, Case{"", -1}, Case{"default", -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        if (c.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST(LayerMaskTest, GameNamesItsOwnLayers) {
    LayerMask::SetLayerName(8, "Enemy");
    LayerMask::SetLayerName(9, "Bullet");
    // Layer 40 is out of range, so the name is dropped, as the lookup below shows.
    LayerMask::SetLayerName(40, "Nowhere");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Bullet");
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    // The unknown name adds no bit and does not spoil the others.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Enemy", "Unknown"}).value, (1u << 0) | (1u << 8));
    // Names are static and outlast this test, so both are taken away again.
    LayerMask::SetLayerName(8, "");
    LayerMask::SetLayerName(9, "");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
}

TEST(LayerMaskTest, BitsPerLayer) {
    LayerMask m = LayerMask::Of(3) | LayerMask::Of(31);
    EXPECT_EQ(m.value, (1u << 3) | (1u << 31));
    EXPECT_TRUE(m.Contains(3));
    EXPECT_TRUE(m.Contains(31));
    EXPECT_FALSE(m.Contains(4));
    EXPECT_FALSE(m.Contains(-1));
    EXPECT_FALSE(m.Contains(32));
    // Out of range gives an empty mask; shifting a 32-bit value by 32 would be undefined.
    EXPECT_EQ(LayerMask::Of(32).value, 0u);
    EXPECT_EQ(LayerMask::Of(-1).value, 0u);
    EXPECT_FALSE((~m).Contains(3));
    EXPECT_TRUE((~m).Contains(4));
    EXPECT_TRUE(LayerMask::All().Contains(17));
    EXPECT_FALSE(LayerMask::None().Contains(0));
}

TEST(LayerMaskTest, CollisionMatrixIsSymmetric) {
    LayerCollisionMatrix matrix;
    EXPECT_TRUE(matrix.Collides(8, 9));
    // Set as (9, 8) and read both ways round; the later reset swaps the order too.
    matrix.SetIgnore(9, 8, true);
    EXPECT_FALSE(matrix.Collides(8, 9));
    EXPECT_FALSE(matrix.Collides(9, 8));
    EXPECT_TRUE(matrix.Collides(8, 8));
    EXPECT_TRUE(matrix.Collides(9, 10));
    matrix.SetIgnore(8, 8, true);
    EXPECT_FALSE(matrix.Collides(8, 8));
    matrix.SetIgnore(8, 9, false);
    EXPECT_TRUE(matrix.Collides(9, 8));
    EXPECT_FALSE(matrix.Collides(0, 32));
}

}  // namespace
