/*
 * Checks how a material stores colours and textures by name, and how a mesh drawer shares or
 * copies its material. Some names lead to state of their own, such as the main colour, the tint
 * and the emission, while others are kept under the name given. A drawer returns the material it
 * was handed until material() is called, which swaps in a private copy.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshDrawer.h"

using namespace lf;

namespace {

TEST(MaterialTest, NamedColoursMapToTheMainColourTintAndEmission) {
    Material m({1, 0.5f, 0.25f, 1});
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(m.GetColor("_TintColor"), glm::vec4(1));
    m.SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f});
    // Main colour times tint, channel by channel: (1, 0.5, 0.25, 1) times 0.5 gives (0.5, 0.25,
    // 0.125, 0.5). These values are exact in binary, so plain equality holds.
    EXPECT_EQ(m.finalColor(), glm::vec4(0.5f, 0.25f, 0.125f, 0.5f));
    m.SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(m.color(), glm::vec4(0, 1, 0, 1));
    m.SetColor("glow", {0.2f, 0.3f, 0.4f, 1});
    // Emission has three channels, so the alpha passed in is dropped.
    EXPECT_EQ(m.emission, glm::vec3(0.2f, 0.3f, 0.4f));
}

TEST(MaterialTest, OtherNamesAreKeptAndUnknownOnesReadBlack) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_RimColor"));
    EXPECT_EQ(m.GetColor("_RimColor"), glm::vec4(0));
    m.SetColor("_RimColor", {1, 2, 3, 4});
    m.SetColor("_RimColor", {4, 3, 2, 1});
    EXPECT_TRUE(m.HasProperty("_RimColor"));
    EXPECT_EQ(m.GetColor("_RimColor"), glm::vec4(4, 3, 2, 1));
    EXPECT_EQ(m.color(), glm::vec4(1));
}

TEST(MaterialTest, MainTexIsTheMainTexture) {
    Material m;
    auto image = std::make_shared<const Image>();
    m.SetTexture("picture", image);
    EXPECT_EQ(m.mainTexture(), image);
    EXPECT_EQ(m.GetTexture("picture"), image);
    auto detail = std::make_shared<const Image>();
    m.SetTexture("_DetailTex", detail);
    EXPECT_EQ(m.GetTexture("_DetailTex"), detail);
    EXPECT_EQ(m.mainTexture(), image);
    EXPECT_EQ(m.GetTexture("_BumpMap"), nullptr);
}

TEST(MeshDrawerMaterial, OwnCopyLeavesTheSharedOneAlone) {
    Engine engine;
    auto shared = std::make_shared<Material>(glm::vec4(1, 0, 0, 1));
    auto& a = engine.CreateObject("a").Add<MeshDrawer>(nullptr, shared);
    auto& b = engine.CreateObject("b").Add<MeshDrawer>(nullptr, shared);
    EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());

    Material& own = a.material();
    EXPECT_EQ(own.color(), glm::vec4(1, 0, 0, 1));
    own.SetColor({0, 1, 0, 1});
    EXPECT_EQ(&a.material(), &own);  // the copy is made once
    // The copy takes the shared one's place in the drawer, so both accessors now give the same
    // object.
    EXPECT_EQ(a.sharedMaterial().get(), &own);
    EXPECT_EQ(shared->color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(b.sharedMaterial(), shared);

    // Handing it a shared material again shares it until the next material() call.
    a.SetMaterial(shared);
    EXPECT_EQ(a.sharedMaterial(), shared);
    // The earlier copy does not count after SetMaterial: a fresh one is needed, or edits through
    // `a` would reach `b`.
    EXPECT_NE(&a.material(), shared.get());
}

TEST(MeshDrawerMaterial, OwnMaterialWithoutOneIsTheDefault) {
    Engine engine;
    auto& r = engine.CreateObject("r").Add<MeshDrawer>();
    EXPECT_EQ(r.sharedMaterial(), nullptr);
    EXPECT_EQ(r.material().color(), glm::vec4(1));
    EXPECT_NE(r.sharedMaterial(), nullptr);
}

}  // namespace
