# Cross build of Lorvane1.exe for 32-bit Windows with mingw-w64 (win32 thread model).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(LORVANE_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${LORVANE_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${LORVANE_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${LORVANE_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${LORVANE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static: the executable imports system DLLs only, never libstdc++ or libgcc.
# No time stamp in the headers: the same sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
