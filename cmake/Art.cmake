# Rasterises each drawing under Assets/Art at its own size.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/Assets" "${CMAKE_SOURCE_DIR}/Assets/Art/*.svg")
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "\\.svg$" ".png" picture "${CONTENT_DIR}/${drawing}")
  get_filename_component(folder "${picture}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  add_custom_command(OUTPUT "${picture}" DEPENDS "Assets/${drawing}"
    COMMAND "${RSVG_CONVERT}" "${CMAKE_SOURCE_DIR}/Assets/${drawing}" -o "${picture}" VERBATIM)
  list(APPEND pictures "${picture}")
endforeach()

set(index "${CONTENT_DIR}/Sprites.txt")
list(TRANSFORM drawings PREPEND "${CMAKE_SOURCE_DIR}/Assets/")
add_custom_command(OUTPUT "${index}" DEPENDS Tools/index_art.py ${drawings}
  COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/Tools/index_art.py" "${CMAKE_SOURCE_DIR}/Assets/Art" "${index}" VERBATIM)

add_custom_target(Art DEPENDS ${pictures})
add_custom_target(SpriteIndex DEPENDS "${index}")
add_dependencies(Content Art SpriteIndex)
