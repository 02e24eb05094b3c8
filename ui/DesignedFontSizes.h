#pragma once
// Font heights of a window description given in pixels.
//
// The window is designed with font heights in pixels (11 for the body text,
// 24 for the title and the "=" button), but a Qt Designer file can only
// store point sizes. The description therefore names the face in its font
// property and the height in a dynamic property "fontPixelSize" on the same
// widget; this applies those heights after the description is loaded.

class QWidget;

void applyDesignedFontSizes(QWidget* root);
