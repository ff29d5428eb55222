# The browser's busy play frame (bench/web/PlayFrame.cpp): the pool of bench_play_frame drawn
# through WebGL, in build-web/bench with its page. Built by `make bench-web` alone.
set(OILPOOL_WEB_BENCH "${CMAKE_BINARY_DIR}/bench")
add_executable(bench_play_frame_web EXCLUDE_FROM_ALL
  "${CMAKE_SOURCE_DIR}/bench/web/PlayFrame.cpp" "${CMAKE_SOURCE_DIR}/bench/web/CanvasWorld.cpp"
  "${CMAKE_SOURCE_DIR}/tests/support/TestWorldFrames.cpp"
  "${CMAKE_SOURCE_DIR}/tests/support/TemporaryDirectory.cpp")
add_dependencies(bench_play_frame_web web_content)
target_include_directories(bench_play_frame_web PRIVATE "${CMAKE_SOURCE_DIR}/bench"
  "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(bench_play_frame_web PRIVATE ${OILPOOL_ALL_LAYERS})
set_target_properties(bench_play_frame_web PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${OILPOOL_WEB_BENCH}" LINK_DEPENDS "${content}.stamp;${font}")
target_link_options(bench_play_frame_web PRIVATE ${OILPOOL_WEB_LINK_OPTIONS})
add_custom_command(TARGET bench_play_frame_web POST_BUILD
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different
    "${CMAKE_SOURCE_DIR}/bench/web/play_frame.html" "${OILPOOL_WEB_BENCH}/index.html")
