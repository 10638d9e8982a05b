/*
 * Exercises Material on its own, with no scene or runtime behind it. Names that were never set are
 * read first, then values are written and read back, and last a clone is edited to see that its
 * source stays as it was. Each test builds its own material, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"

namespace engine {
namespace {

TEST(MaterialTest, UnsetPropertiesReadAsDefaults) {
    const Material material("Body", "Standard");
    EXPECT_EQ(material.GetColor("_Color"), Color::White());
    EXPECT_EQ(material.MainColor(), Color::White());
    EXPECT_EQ(material.GetFloat("_Mode"), 0.0f);
    EXPECT_FALSE(material.HasProperty("_Color"));
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHABLEND_ON"));
    // Without a second argument an unset tag reads as empty; with one, the caller's fallback comes
    // back instead.
    EXPECT_EQ(material.GetTag("RenderType"), "");
    EXPECT_EQ(material.GetTag("RenderType", "Opaque"), "Opaque");
    EXPECT_EQ(material.RenderQueue(), Material::ShaderQueue);
}

TEST(MaterialTest, PropertiesKeywordsAndTagsRoundTrip) {
    Material material;
    material.SetMainColor(Color::Red());
    material.SetColor("_Color", Color::Red().WithAlpha(0.5f));
    material.SetFloat("_Mode", 2.0f);
    EXPECT_EQ(material.GetColor("_Color"), Color::Red().WithAlpha(0.5f));
    EXPECT_EQ(material.GetFloat("_Mode"), 2.0f);
    // Colours and floats live under separate names: a float never reads as a colour.
    EXPECT_EQ(material.GetColor("_Mode"), Color::White());
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_TRUE(material.HasProperty("_Mode"));

    // Enabling twice must leave a single entry, and disabling a keyword that was never enabled
    // must do nothing, so the count below is 1.
    material.EnableKeyword("_ALPHATEST_ON");
    material.EnableKeyword("_ALPHATEST_ON");
    material.DisableKeyword("_ALPHABLEND_ON");
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_EQ(material.EnabledKeywords().size(), 1u);
    material.DisableKeyword("_ALPHATEST_ON");
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHATEST_ON"));

    material.SetOverrideTag("RenderType", "Transparent");
    EXPECT_EQ(material.GetTag("RenderType", "Opaque"), "Transparent");
    // An empty value takes the override away: the fallback "Opaque" is returned again, not "".
    material.SetOverrideTag("RenderType", "");
    EXPECT_EQ(material.GetTag("RenderType", "Opaque"), "Opaque");
}

TEST(MaterialTest, CloneIsIndependent) {
    Material original("Body", "Standard");
    original.SetMainColor(Color::Red());
    original.EnableKeyword("_ALPHABLEND_ON");
    original.SetRenderQueue(3000);

    const std::shared_ptr<Material> copy = original.Clone();
    EXPECT_EQ(copy->Name(), "Body");
    EXPECT_EQ(copy->ShaderName(), "Standard");
    EXPECT_EQ(copy->MainColor(), Color::Red());
    EXPECT_TRUE(copy->IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_EQ(copy->RenderQueue(), 3000);

    // Colour, keyword and queue are each changed on the copy, so storage shared with the original
    // for one of them would show up below.
    copy->SetMainColor(Color::Black());
    copy->DisableKeyword("_ALPHABLEND_ON");
    copy->SetRenderQueue(Material::ShaderQueue);
    EXPECT_EQ(original.MainColor(), Color::Red());
    EXPECT_TRUE(original.IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_EQ(original.RenderQueue(), 3000);
}

}  // namespace
}  // namespace engine
