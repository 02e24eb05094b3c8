#pragma once
// The program's title: the caption of every message box the program shows.
//
// It is deliberately not made the application display name: the X11
// integration appends that name to every window caption, which would spoil
// the main window's "title, two blanks, web address".

#include "window_texts.h"

#include <QString>

inline QString applicationTitle()
{
    return QString::fromStdString(srokoved::desk::applicationTitle());
}
