# The programs find the game's files in share/, beside bin/: a link to assets/, and the shapes of
# the icons in use.
set(share ${PROJECT_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${share})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${share}/assets SYMBOLIC)

find_program(NODE NAMES node nodejs REQUIRED)
set(icon_set ${PROJECT_SOURCE_DIR}/node_modules/@iconify-json/game-icons/icons.json)
if(NOT EXISTS ${icon_set})
  message(FATAL_ERROR "The icon package is missing. Run ./play, or `npm ci`.")
endif()

file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*.json)
set(extractor ${CMAKE_CURRENT_LIST_DIR}/extract_icons.js)
add_custom_command(
  OUTPUT ${share}/icons.json
  COMMAND ${NODE} ${extractor} ${icon_set} ${PROJECT_SOURCE_DIR}/assets/art ${share}/icons.json
  DEPENDS ${extractor} ${icon_set} ${recipes} ${PROJECT_SOURCE_DIR}/assets/art
  COMMENT "Extracting the icons in use"
  VERBATIM)
add_custom_target(icons DEPENDS ${share}/icons.json)
add_dependencies(sl_platform icons)

# Every pixel passes through these, so they are optimised even in a debug build.
file(GLOB_RECURSE pixel_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/draw/*.cpp
     ${PROJECT_SOURCE_DIR}/src/platform/art/sprite_painter.cpp)
set_source_files_properties(${pixel_sources} PROPERTIES COMPILE_OPTIONS "-O3;-fno-math-errno")
