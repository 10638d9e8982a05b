// The look every window shares: the palette, the outline under bold text and the corner radius of
// panels and buttons, in reference-canvas units (1080 x 1920).
#pragma once

#include "engine/core/Math.h"

namespace game::style {

inline constexpr engine::Color Ink = engine::Color::FromBytes(32, 28, 48);
inline constexpr engine::Color TextWhite = engine::Color::White();
inline constexpr engine::Color Gold = engine::Color::FromBytes(255, 200, 40);
inline constexpr engine::Color GoldDark = engine::Color::FromBytes(205, 130, 20);
inline constexpr engine::Color Green = engine::Color::FromBytes(70, 200, 90);
inline constexpr engine::Color GreenDark = engine::Color::FromBytes(35, 135, 55);
inline constexpr engine::Color Blue = engine::Color::FromBytes(60, 150, 240);
inline constexpr engine::Color Purple = engine::Color::FromBytes(150, 90, 235);
inline constexpr engine::Color Red = engine::Color::FromBytes(235, 70, 70);
inline constexpr engine::Color Orange = engine::Color::FromBytes(250, 140, 40);
inline constexpr engine::Color Grey = engine::Color::FromBytes(140, 140, 155);
// Panels over the 3D picture: dark and mostly opaque.
inline constexpr engine::Color PanelDark = engine::Color::FromBytes(28, 26, 46, 225);
inline constexpr engine::Color PanelLight = engine::Color::FromBytes(255, 255, 255, 235);
// The full-screen dim behind the end-of-level windows.
inline constexpr engine::Color Backdrop = engine::Color::FromBytes(12, 10, 24, 170);

inline constexpr float CornerRadius = 36.0f;
inline constexpr float ButtonCornerRadius = 48.0f;
// Outline width as a share of the font size.
inline constexpr float OutlineShare = 0.08f;

inline constexpr float TitleFontSize = 120.0f;
inline constexpr float HeadingFontSize = 80.0f;
inline constexpr float BodyFontSize = 56.0f;
inline constexpr float SmallFontSize = 40.0f;

}  // namespace game::style
