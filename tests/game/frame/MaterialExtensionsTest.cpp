/*
 * Tests that ChangeRenderMode writes a full blend setup for each of four render modes: the mode
 * number, the RenderType tag, the blend and depth-write properties, three shader keywords and the
 * render queue. The checks start from a material filled with unrelated leftovers, so a setting
 * that the function fails to write shows up as a wrong value. A mode number outside the four must
 * change _Mode alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "game/frame/MaterialExtensions.h"

namespace game {
namespace {

using RenderMode = MaterialExtensions::RenderMode;

// Every keyword on and odd values everywhere, so that each mode must switch off what it does not use.
engine::Material DirtyMaterial() {
    engine::Material material("m", "Standard");
    material.SetOverrideTag("RenderType", "Dirty");
    // 7 occurs nowhere in the expected values of the mode table, so a property left unwritten
    // cannot pass by chance.
    for (const char* property : {"_Mode", "_SrcBlend", "_DstBlend", "_ZWrite"}) {
        material.SetFloat(property, 7.0f);
    }
    for (const char* keyword : {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"}) {
        material.EnableKeyword(keyword);
    }
    material.SetRenderQueue(1234);
    return material;
}

TEST(MaterialExtensionsTest, EachModeSetsItsBlendSetup) {
    struct Case {
        RenderMode mode;
        std::string renderType;
        float srcBlend;
        float dstBlend;
        float zWrite;
        bool alphaTest;
        bool alphaBlend;
        bool alphaPremultiply;
        int queue;
    };
    // The Opaque row expects an empty RenderType and a queue of -1, so going opaque must replace
    // the old tag and queue as well as switch off all three keywords.
    const Case cases[] = {
        {RenderMode::Opaque, "", 1, 0, 1, false, false, false, -1},
        {RenderMode::Cutout, "TransparentCutout", 1, 0, 1, true, false, false, 2450},
        {RenderMode::Fade, "Transparent", 5, 10, 0, false, true, false, 3000},
        {RenderMode::Transparent, "Transparent", 1, 10, 0, false, false, true, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A fresh dirty material per row keeps one mode's result from hiding what the next fails
        // to set.
        engine::Material material = DirtyMaterial();
        MaterialExtensions::ChangeRenderMode(material, c.mode);
        EXPECT_EQ(material.GetFloat("_Mode"), static_cast<float>(c.mode));
        EXPECT_EQ(material.GetTag("RenderType"), c.renderType);
        EXPECT_EQ(material.GetFloat("_SrcBlend"), c.srcBlend);
        EXPECT_EQ(material.GetFloat("_DstBlend"), c.dstBlend);
        EXPECT_EQ(material.GetFloat("_ZWrite"), c.zWrite);
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHATEST_ON"), c.alphaTest);
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHABLEND_ON"), c.alphaBlend);
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.alphaPremultiply);
        EXPECT_EQ(material.RenderQueue(), c.queue);
    }
}

TEST(MaterialExtensionsTest, UnknownModeOnlySetsTheModeNumber) {
    engine::Material material = DirtyMaterial();
    // The cast yields 4, a number that no mode in the table above is expected to handle.
    MaterialExtensions::ChangeRenderMode(material, static_cast<RenderMode>(4));
    EXPECT_EQ(material.GetFloat("_Mode"), 4.0f);
    EXPECT_EQ(material.GetTag("RenderType"), "Dirty");
    EXPECT_EQ(material.GetFloat("_SrcBlend"), 7.0f);
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_EQ(material.RenderQueue(), 1234);
}

}  // namespace
}  // namespace game
