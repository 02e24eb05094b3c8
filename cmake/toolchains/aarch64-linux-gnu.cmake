# Debian's aarch64 cross compiler, with the target's ICU and GoogleTest from
# the archive's arm64 packages (multiarch, under /usr/lib/aarch64-linux-gnu).
# Programs built here run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Look for the target's libraries and packages only, never the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The target's loader and libraries are found where multiarch put them
# (libc6:arm64 and the rest, /lib/aarch64-linux-gnu), so qemu needs no -L
# prefix: with one, qemu 7.2 hangs in the child of every fork, and the CLI
# tests fork. A full path: those tests start the CLI through it with execve.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64)
