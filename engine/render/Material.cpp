/*
 * Stores a material's settings by name: colours, floats, enabled keywords and override tags, each
 * in its own container. Look-ups use the string view as it is, and an owning string is built only
 * when a new entry is inserted, so overwriting an existing colour or float creates no key. Reading
 * a missing entry gives a fallback and adds nothing.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, std::string shaderName)
    : name_(std::move(name)), shaderName_(std::move(shaderName)) {}

std::shared_ptr<Material> Material::Create(std::string name, std::string shaderName) {
    return std::make_shared<Material>(std::move(name), std::move(shaderName));
}

std::shared_ptr<Material> Material::Clone() const {
    // Goes through the copy constructor, so the clone starts with the same name, shader name and
    // settings.
    return std::make_shared<Material>(*this);
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it != colors_.end() ? it->second : Color::White();
}

void Material::SetColor(std::string_view property, const Color& value) {
    auto it = colors_.find(property);
    if (it != colors_.end()) {
        it->second = value;
    } else {
        colors_.emplace(std::string(property), value);
    }
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    // A missing float and one set to 0 read the same; HasProperty tells them apart.
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = floats_.find(property);
    if (it != floats_.end()) {
        it->second = value;
    } else {
        floats_.emplace(std::string(property), value);
    }
}

bool Material::HasProperty(std::string_view property) const {
    // Colours and floats are separate, so one name can be present in both; either is enough here.
    return colors_.contains(property) || floats_.contains(property);
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!keywords_.contains(keyword)) {
        keywords_.emplace(keyword);
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) {
        keywords_.erase(it);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.contains(keyword);
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    auto it = tags_.find(tag);
    // An empty value removes the tag, after which GetTag returns the caller's default again.
    // Removing an absent tag does nothing.
    if (value.empty()) {
        if (it != tags_.end()) {
            tags_.erase(it);
        }
    } else if (it != tags_.end()) {
        it->second = value;
    } else {
        tags_.emplace(std::string(tag), std::string(value));
    }
}

std::string Material::GetTag(std::string_view tag, std::string_view defaultValue) const {
    auto it = tags_.find(tag);
    // Returned by value, so the result stays valid after the tag is changed or removed.
    return it != tags_.end() ? it->second : std::string(defaultValue);
}

}  // namespace engine
