# The browser build's site, in build-web/site: the page and its script (dist/web), the
# module (oilpool.js, oilpool.wasm), the content with pictures as WebP (oilpool.data), the
# icon, the manifest and a service worker that keeps every one of these files.
set(OILPOOL_SITE "${CMAKE_BINARY_DIR}/site")
set(content "${CMAKE_BINARY_DIR}/content")
set(font "${CMAKE_BINARY_DIR}/Interface.otf")
find_program(OILPOOL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
add_custom_command(OUTPUT "${content}.stamp"
  COMMAND "${OILPOOL_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/web/pack_assets.py"
    "${CMAKE_SOURCE_DIR}/assets" "${content}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${content}.stamp"
  DEPENDS ${asset_files} "${CMAKE_SOURCE_DIR}/tools/web/pack_assets.py"
  COMMENT "Packing the content for the web" VERBATIM)
file(GLOB_RECURSE text_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*.txt"
  "${CMAKE_SOURCE_DIR}/assets/*.json" "${CMAKE_SOURCE_DIR}/src/*.cpp")
add_custom_command(OUTPUT "${font}"
  COMMAND "${OILPOOL_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/web/font_subset.py" "${font}"
  DEPENDS ${text_files} "${CMAKE_SOURCE_DIR}/tools/web/font_subset.py"
  COMMENT "Cutting the interface font to the game's letters" VERBATIM)
add_custom_target(web_content DEPENDS "${content}.stamp" "${font}")

file(GLOB web_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/app/web/*.cpp")
add_executable(oilpool ${web_sources})
add_dependencies(oilpool web_content)
target_link_libraries(oilpool PRIVATE app)
set_target_properties(oilpool PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${OILPOOL_SITE}"
  LINK_DEPENDS "${content}.stamp;${font}")
# The game's module and the benchmark's (cmake/WebBench.cmake) link alike.
set(OILPOOL_WEB_LINK_OPTIONS
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sEXPORTED_RUNTIME_METHODS=[FS,ccall,callMain] -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sEXIT_RUNTIME=0
  "--preload-file=${content}@/assets" "--preload-file=${font}@/assets/Font/Interface.otf")
target_link_options(oilpool PRIVATE ${OILPOOL_WEB_LINK_OPTIONS})

# The page's files and the service worker's list, again whenever the module or a page file
# changes.
file(GLOB page_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/dist/web/*")
set(icon "${CMAKE_SOURCE_DIR}/assets/Texture/Icon/Icon.png")
add_custom_command(OUTPUT "${OILPOOL_SITE}/sw.js"
  COMMAND "${OILPOOL_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/web/site.py"
    "${CMAKE_SOURCE_DIR}/dist/web" "${icon}" "${OILPOOL_SITE}"
  DEPENDS oilpool ${page_files} "${icon}" "${CMAKE_SOURCE_DIR}/tools/web/site.py"
  COMMENT "Writing the page, its manifest and its service worker" VERBATIM)
add_custom_target(web_site ALL DEPENDS "${OILPOOL_SITE}/sw.js")

include(cmake/WebBench.cmake)
