#pragma once
// The skin both windows of the program are drawn in.

#include <QString>

inline const QString kProgramSkinName = QStringLiteral("Vista (internal)");
