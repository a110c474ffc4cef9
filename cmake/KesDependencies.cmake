# Third-party libraries, found once. Targets named kes::<name> so the folders link them uniformly.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Platform-only libraries: only src/platform may include their headers.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# SDL2_mixer only for the sound mixer module, never linked into the client itself.
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# The XTest extension presses keys on the virtual display of the end-to-end runs.
pkg_check_modules(XTST REQUIRED IMPORTED_TARGET xtst)
# FFmpeg only for the MPEG module (sounds and videos), never linked into the client itself.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
# libzip only for the zip archive module, never linked into the client itself.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# libcurl only for the web transport module, never linked into the client itself.
pkg_check_modules(LIBCURL REQUIRED IMPORTED_TARGET libcurl)
find_package(OpenGL REQUIRED)

# Libraries the whole client may use directly.
pkg_check_modules(LUA51 REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)

add_library(kes_platform_deps INTERFACE)
target_link_libraries(kes_platform_deps INTERFACE
  PkgConfig::SDL2 PkgConfig::FREETYPE PkgConfig::FONTCONFIG PkgConfig::X11 PkgConfig::XTST OpenGL::GL)

add_library(kes_common_deps INTERFACE)
target_link_libraries(kes_common_deps INTERFACE
  PkgConfig::LUA51 PkgConfig::JSONCPP PkgConfig::LIBPNG PkgConfig::ZLIB PkgConfig::LIBJPEG
  PkgConfig::LIBDEFLATE Threads::Threads ${CMAKE_DL_LIBS})
