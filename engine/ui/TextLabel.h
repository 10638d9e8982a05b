// A line or block of text inside its rect: font size in canvas units, alignment, bold, an outline,
// and whether markup such as <color=#0080ff>...</color> is read as markup or shown as it stands.
#pragma once

#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TextLabel final : public Clonable<TextLabel, Graphic> {
public:
    GraphicKind Kind() const override { return GraphicKind::Text; }

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }

    // An outline of width 0 is not drawn.
    const Color& OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(const Color& color) { outlineColor_ = color; }
    float OutlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float width) { outlineWidth_ = width; }

    bool RichText() const { return richText_; }
    void SetRichText(bool richText) { richText_ = richText; }

    // One line that never wraps and is drawn smaller when it would run past its rect's width: for
    // captions whose translations may be longer than the words they were sized for.
    bool ShrinksToFit() const { return shrinksToFit_; }
    void SetShrinksToFit(bool shrinks) { shrinksToFit_ = shrinks; }

private:
    std::string text_;
    float fontSize_ = 48.0f;
    Alignment alignment_ = Alignment::MiddleCenter;
    bool bold_ = false;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0.0f;
    bool richText_ = true;
    bool shrinksToFit_ = false;
};

}  // namespace engine
