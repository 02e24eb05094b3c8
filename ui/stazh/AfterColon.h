#pragma once
// A reason or a system message put after a colon in one of our sentences
// continues that sentence, so it starts in lower case; an abbreviation at
// its start (ФИО, CSV) keeps its capitals.

#include <QString>

QString afterColon(const QString& text);
