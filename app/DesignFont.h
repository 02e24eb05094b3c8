#pragma once
// The window is designed in "MS Sans Serif". Where that face is missing (as
// on most systems other than the one it was designed on), the metrically
// close "Liberation Sans" takes its place, or else the system's sans serif.
// Must run after the application object exists and before any window.

void substituteDesignFont();
