#include "game/course/GroundPiece.h"

#include <fmt/format.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

// A block needs some extent along every axis to be stood on.
constexpr FieldRange Extent{0.01f, 10000.0f};
constexpr FieldRange TrackPlace{-100000.0f, 100000.0f};
constexpr const char* SpanFields[] = {"from", "to", "width", "thickness"};

// One mesh and one material for every block, scaled to each, so that a course's ground is one draw.
const std::shared_ptr<engine::Mesh>& GroundMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = engine::primitives::Box();
    return mesh;
}

const std::shared_ptr<engine::Material>& GroundMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto made = engine::Material::Create("Ground", "Standard");
        made->SetMainColor(engine::Color::FromBytes(232, 226, 220));
        return made;
    }();
    return material;
}

bool GivesSpan(const PieceFields& fields) {
    for (const char* name : SpanFields) {
        if (fields.Has(name)) {
            return true;
        }
    }
    return false;
}

void CheckExtent(const PieceFields& fields) {
    const bool sized = fields.Has("size");
    const bool spanned = GivesSpan(fields);
    if (sized && spanned) {
        fields.FailField("size", "give either \"size\" or \"from\", \"to\" and \"width\", not both");
    }
    if (!sized && !spanned) {
        fields.Fail("a ground needs either \"size\" or \"from\", \"to\" and \"width\"");
    }
    if (!spanned) {
        return;
    }
    for (const char* name : {"from", "to", "width"}) {
        if (!fields.Has(name)) {
            fields.FailField(
                name, "missing: a ground given by \"from\" and \"to\" needs \"from\", \"to\" and \"width\"");
        }
    }
    const float from = fields.GetFloat("from");
    const float to = fields.GetFloat("to");
    if (to - from < Extent.min) {
        fields.FailField(
            "to",
            fmt::format("the ground ends at {} but starts at {}: \"to\" must lie past \"from\"", to, from));
    }
}

// The block's extent; for a span, the root also moves to the block's centre along its own z.
engine::Vec3 PlaceBlock(engine::SceneObject& root, const PieceFields& fields) {
    if (fields.Has("size")) {
        return fields.GetVector3("size");
    }
    const float from = fields.GetFloat("from");
    const float to = fields.GetFloat("to");
    engine::Transform& transform = root.GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() +
                               transform.LocalRotation() * engine::Vec3(0.0f, 0.0f, (from + to) * 0.5f));
    const float thickness = fields.Has("thickness") ? fields.GetFloat("thickness") : 1.0f;
    return {fields.GetFloat("width"), thickness, to - from};
}

}  // namespace

LevelPiece GroundPiece() {
    return LevelPiece(
        "Ground",
        {PieceField::Alternative("size", FieldKind::Vector3, Extent),
         PieceField::Alternative("from", FieldKind::Float, TrackPlace),
         PieceField::Alternative("to", FieldKind::Float, TrackPlace),
         PieceField::Alternative("width", FieldKind::Float, Extent),
         PieceField::Alternative("thickness", FieldKind::Float, Extent)},
        [](engine::SceneObject& root, const PieceFields& fields) {
            const engine::Vec3 size = PlaceBlock(root, fields);
            root.SetLayer(LayerNo::GROUND);
            root.AddComponent<engine::BoxCollider>(size);
            engine::SceneObject& surface = root.CreateChild("Surface");
            surface.SetLayer(LayerNo::GROUND);
            surface.GetTransform().SetLocalScale(size);
            surface.AddComponent<engine::MeshRenderer>(GroundMesh(),
                                                       engine::Renderer::MaterialList{GroundMaterial()});
        },
        &CheckExtent);
}

}  // namespace game
