// A material: the shader name and the named colours, floats, keywords and tags that a renderer draws
// with. Materials are shared assets (std::shared_ptr); a renderer clones its own instance on demand so
// that changing one object's look never changes another's.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Material {
public:
    // The render queue value that defers to the shader's own queue.
    static constexpr int ShaderQueue = -1;
    // The property that holds the main colour.
    static constexpr std::string_view MainColorProperty = "_Color";

    explicit Material(std::string name = {}, std::string shaderName = {});

    static std::shared_ptr<Material> Create(std::string name = {}, std::string shaderName = {});

    // An independent copy: changing it leaves this material untouched.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

    // An unset colour reads as white.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color MainColor() const { return GetColor(MainColorProperty); }
    void SetMainColor(const Color& value) { SetColor(MainColorProperty, value); }

    // An unset float reads as 0.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

    // True when the property has been given a colour or a float.
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& EnabledKeywords() const { return keywords_; }

    // An empty value removes the override, so the tag reads as the default again.
    void SetOverrideTag(std::string_view tag, std::string_view value);
    std::string GetTag(std::string_view tag, std::string_view defaultValue = {}) const;

    // ShaderQueue (-1) means the shader's own queue.
    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

private:
    std::string name_;
    std::string shaderName_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::set<std::string, std::less<>> keywords_;
    std::map<std::string, std::string, std::less<>> tags_;
    int renderQueue_ = ShaderQueue;
};

}  // namespace engine
