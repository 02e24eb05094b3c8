#pragma once
// The window as designed at 96 pixels per inch: where each control stands and
// the pixel height of its own font (0 when it uses the window font).

#include <QList>
#include <QRect>

struct DesignedControl {
    const char* name;
    const char* className;
    QRect rect;
    int fontPixels;
    bool growsToText;  // a caption may be wider than designed, never narrower
};

inline constexpr int kDesignedWindowFontPixels = 11;
inline constexpr QSize kDesignedClientSize(388, 302);

inline const QList<DesignedControl>& designedControls()
{
    static const QList<DesignedControl> controls{
        {"sLabelFX1", "TsLabelFX", QRect(96, 16, 198, 33), 24, true},
        {"sLabel1", "TsLabel", QRect(48, 72, 81, 13), 11, true},
        {"Date1", "TsDateEdit", QRect(48, 88, 137, 21), 11, false},
        {"sLabel2", "TsLabel", QRect(48, 120, 74, 13), 11, true},
        {"Date2", "TsDateEdit", QRect(48, 136, 137, 21), 0, false},
        {"sLabel3", "TsLabel", QRect(48, 168, 70, 13), 11, true},
        {"koef", "TsEdit", QRect(48, 184, 137, 21), 11, false},
        {"sSpeedButton1", "TsSpeedButton", QRect(188, 130, 49, 33), 24, false},
        {"Edit1", "TsEdit", QRect(242, 137, 121, 21), 11, false},
        {"sWebLabel1", "TsWebLabel", QRect(24, 280, 306, 13), 11, true},
    };
    return controls;
}
