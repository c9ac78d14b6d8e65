# Cross-compiles pwedit_core, pwedit-cli and the core tests (and, given a
# Qt for Windows, the desktop program) for 64-bit Windows with Debian's
# MinGW-w64 (g++-mingw-w64-x86-64-posix: the POSIX thread model, which
# std::thread and std::mutex need).
#
#   cmake -S . -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# The tests run under Wine; ctest starts each through the emulator below.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PWEDIT_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PWEDIT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PWEDIT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PWEDIT_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PWEDIT_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Header-only CLI11 is the same for every target: Debian's headers.
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/windows CACHE PATH "CLI11 for the Windows build")
# GoogleTest is built from Debian's sources with this compiler.
set(PWEDIT_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")

# The desktop program links the Qt for Windows that
# scripts/build-qt-windows.sh builds (-DPWEDIT_WINDOWS_QT=<its folder>):
# Qt's DLLs and the programs then share MinGW's runtime DLLs, one C++
# runtime for all, and Qt's tools are the host's. Otherwise the programs
# carry their C++ runtime, so they start on any Windows (and under Wine)
# without MinGW's DLLs beside them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PWEDIT_WINDOWS_QT)
if(PWEDIT_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${PWEDIT_WINDOWS_QT})
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
else()
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

find_program(PWEDIT_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(PWEDIT_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PWEDIT_WINE})
endif()
