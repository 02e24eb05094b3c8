#!/usr/bin/env bash
# Builds the Windows installer build/mingw/srokoved-<version>.msi from the
# mingw preset's srokoved.exe and srokoved-cli.exe (built here when missing
# or out of date). Install it silently with
#   msiexec /i srokoved-<version>.msi /qn
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/need-packages.sh cmake make googletest g++-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 wixl msitools

[[ -f build/mingw/CMakeCache.txt ]] || cmake --preset mingw >/dev/null
cmake --build --preset mingw -j"$(nproc)" --target srokoved srokoved-cli
version=$(sed -n 's/^project(srokoved VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
stage=build/mingw/msi
rm -rf "$stage"
mkdir -p "$stage"
# Without their debugging sections: the programs are a tenth of the size.
x86_64-w64-mingw32-strip -o "$stage/srokoved.exe" build/mingw/win/srokoved.exe
x86_64-w64-mingw32-strip -o "$stage/srokoved-cli.exe" build/mingw/cli/srokoved-cli.exe
cp win/srokoved.ico "$stage/"
sed -e "s|@VERSION@|$version|g" packaging/windows/srokoved.wxs.in > "$stage/srokoved.wxs"
msi=build/mingw/srokoved-$version.msi
# wixl finds the files named in the source beside it.
(cd "$stage" && wixl -a x64 -o "../srokoved-$version.msi" srokoved.wxs)

# wixl leaves the database's codepage at 0, in which Cyrillic text is
# stored as nothing. A _ForceCodepage table sets it to UTF-8; the Russian
# names are then written in.
printf '\r\n\r\n65001\t_ForceCodepage\r\n' > "$stage/_ForceCodepage.idt"
msibuild "$msi" -i "$stage/_ForceCodepage.idt"
msibuild "$msi" -q "UPDATE Property SET Value = 'Сроковед' WHERE Property = 'ProductName'"
msibuild "$msi" -q "UPDATE Property SET Value = 'Сроковед' WHERE Property = 'Manufacturer'"
msibuild "$msi" -q "UPDATE Shortcut SET Name = 'Сроковед', Description = 'Стаж между двумя датами' WHERE Shortcut = 'WindowShortcut'"
ls -l "$msi"
