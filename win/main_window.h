#pragma once
// The main window on the Windows API: the controls at their designed places,
// scaled to the monitor, drawn in the program's own colours, and the "="
// command from desk/ behind its button.

#include <windows.h>

namespace srokoved::win {

// Registers the window classes and creates the window; null on failure.
HWND createMainWindow(HINSTANCE instance, int showCommand);

} // namespace srokoved::win
