#pragma once
// The first package gave the programs no organisation name, so Qt kept the
// period list's settings under its placeholder («Unknown
// Organization/srokoved»). They are taken over once, so that the remembered
// organisation and count date survive the upgrade; the old file is left as
// it is.

void carryOverUnnamedSettings();
