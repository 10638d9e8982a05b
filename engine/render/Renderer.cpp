/*
 * Keeps two parallel vectors: the materials, and a flag per slot telling whether this renderer
 * owns what is in it. Shared setters clear the flags and the other setters set them; the instance
 * getters clone a slot only while its flag is clear. Any change to the number of slots must resize
 * both vectors together.
 */
#include "engine/render/Renderer.h"

namespace engine {

Renderer::Renderer(MaterialList materials) {
    SetSharedMaterials(std::move(materials));
}

void Renderer::SetSharedMaterials(MaterialList materials) {
    materials_ = std::move(materials);
    // Sized from the member, since the parameter has been moved from.
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    AssignFirst(std::move(material), false);
}

const Renderer::MaterialList& Renderer::Materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        // An empty slot has nothing to clone and stays unowned.
        if (!owned_[i] && materials_[i]) {
            materials_[i] = materials_[i]->Clone();
            owned_[i] = true;
        }
    }
    return materials_;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (materials_.empty()) {
        return nullptr;
    }
    // Clones the first slot only; the others keep their shared assets until Materials() is called.
    if (!owned_.front() && materials_.front()) {
        materials_.front() = materials_.front()->Clone();
        owned_.front() = true;
    }
    return materials_.front();
}

void Renderer::SetMaterials(MaterialList materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), true);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    AssignFirst(std::move(material), true);
}

void Renderer::AssignFirst(std::shared_ptr<Material> material, bool owned) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(owned);
    } else {
        materials_.front() = std::move(material);
        owned_.front() = owned;
    }
}

}  // namespace engine
