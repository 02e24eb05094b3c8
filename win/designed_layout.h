#pragma once
// The window as designed at 96 dots per inch: client size and every
// control's place. Scaled as a whole to the monitor's resolution.

namespace srokoved::win {

struct DesignedRect {
    int left, top, width, height;
};

inline constexpr int kDesignedDpi = 96;
inline constexpr int kClientWidth = 388;
inline constexpr int kClientHeight = 302;
inline constexpr int kWindowLeft = 192;
inline constexpr int kWindowTop = 107;

inline constexpr DesignedRect kTitleRect{96, 16, 198, 33};
inline constexpr DesignedRect kStartCaptionRect{48, 72, 81, 13};
inline constexpr DesignedRect kStartRect{48, 88, 137, 21};
inline constexpr DesignedRect kEndCaptionRect{48, 120, 74, 13};
inline constexpr DesignedRect kEndRect{48, 136, 137, 21};
inline constexpr DesignedRect kCoefficientCaptionRect{48, 168, 70, 13};
inline constexpr DesignedRect kCoefficientRect{48, 184, 137, 21};
inline constexpr DesignedRect kButtonRect{188, 130, 49, 33};
inline constexpr DesignedRect kResultRect{242, 137, 121, 21};
inline constexpr DesignedRect kLinkRect{24, 280, 306, 13};

// Font heights in pixels at 96 dots per inch.
inline constexpr int kWindowFontHeight = 11;
inline constexpr int kLargeFontHeight = 24;

} // namespace srokoved::win
