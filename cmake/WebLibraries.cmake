# The browser build's libraries: those scripts/build-web-deps.sh built for WebAssembly into
# OILPOOL_WEB_DEPS, and emscripten's own OpenAL. Each stands behind the target name the
# desktop build gets from pkg-config, so the layers link the same way in both builds.
if(NOT OILPOOL_WEB_DEPS OR NOT EXISTS "${OILPOOL_WEB_DEPS}/done")
  message(FATAL_ERROR "OILPOOL_WEB_DEPS must name the prefix scripts/build-web-deps.sh printed")
endif()

function(oilpool_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  set(files)
  foreach(lib ${ARGN})
    list(APPEND files "${OILPOOL_WEB_DEPS}/lib/lib${lib}.a")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${OILPOOL_WEB_DEPS}/include;${OILPOOL_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

# In link order: a library before those it needs.
oilpool_web_library(PkgConfig::SDL2 SDL2_ttf SDL2_image SDL2 freetype webpdemux webp png16 z)
oilpool_web_library(PkgConfig::PNG png16 z)
# Pictures' data is inflated with zlib there (src/platform/render/web/Inflate.cpp).
oilpool_web_library(PkgConfig::DEFLATE z)
oilpool_web_library(PkgConfig::SNDFILE sndfile vorbisenc vorbis FLAC opus ogg)
oilpool_web_library(PkgConfig::SQLITE sqlite3)
oilpool_web_library(box2d::box2d box2d)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
set_target_properties(PkgConfig::OPENAL PROPERTIES INTERFACE_LINK_LIBRARIES "-lopenal")
# Web requests go through the browser's fetch, fonts come with the game: no libcurl, no
# fontconfig.
add_library(PkgConfig::CURL INTERFACE IMPORTED)
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

# nlohmann's json is headers alone; the host's copy is seen through a folder that holds only
# it, so that no other host header can reach the WebAssembly build.
find_path(OILPOOL_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
  REQUIRED)
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/json-include")
file(CREATE_LINK "${OILPOOL_JSON_INCLUDE}/nlohmann" "${CMAKE_BINARY_DIR}/json-include/nlohmann"
  SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_BINARY_DIR}/json-include")

# nlohmann's parser reports errors by throwing, and the content loader catches them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Every layer links whole (components register themselves from static initialisers);
# CMake knows no whole-archive form for emscripten's linker, which takes GNU ld's.
foreach(lang C CXX)
  set(CMAKE_${lang}_LINK_LIBRARY_USING_WHOLE_ARCHIVE
    "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
  set(CMAKE_${lang}_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
endforeach()

# What the browser build's C++ library lacks, given to every file.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/core/web/LibraryGaps.h")
