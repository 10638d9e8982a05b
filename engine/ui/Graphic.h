// Base of the interface components that draw something inside their rect: images, raw images and
// text labels. A graphic that is a raycast target takes pointers that land on its rect, which is
// how the event system finds what is under a finger; transparent graphics still take them.
// Graphics need a RectTransform on their object; without one they are neither drawn nor hit.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Selectable;

// What a graphic draws, so that the renderer picks its drawing without asking the type. A new kind
// joins Graphic::Of as well.
enum class GraphicKind { Image, RawImage, Text };

class Graphic : public Component {
public:
    // The component as a graphic, or null. Told by exact type (every kind of graphic is final), as
    // the interface walks ask it of every component of every canvas each frame.
    static Graphic* Of(Component* component);

    virtual GraphicKind Kind() const = 0;

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // The colour's alpha alone (fades of labels and images).
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool raycastTarget) { raycastTarget_ = raycastTarget; }

    // The control whose state tints this graphic (pressed, disabled), if any.
    Selectable* TintSource() const { return tintSource_.Get(); }
    // What the renderer draws with: the colour, tinted by its control, its alpha multiplied by the
    // canvas groups above it.
    Color DrawColor() const;
    // The same with the groups' alpha already known, for walks over whole canvases.
    Color DrawColor(float groupAlpha) const;

    void RemapReferences(const CloneContext& context) override;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    friend class Selectable;

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Ref<Selectable> tintSource_;
};

}  // namespace engine
