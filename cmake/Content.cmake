# Programs look for their content in ../share/tidelorn, in the build folder as in an installation.
set(CONTENT_DIR "${CMAKE_BINARY_DIR}/share/tidelorn")
file(MAKE_DIRECTORY "${CONTENT_DIR}")
add_custom_target(Content ALL)

# What the game reads as it is written is linked, so an edit needs no build.
set(PLAIN_CONTENT Definitions Fonts.json Scenes Settings.json Shaders Sounds.json Strings Templates)
foreach(entry IN LISTS PLAIN_CONTENT)
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/Assets/${entry}" "${CONTENT_DIR}/${entry}" SYMBOLIC)
endforeach()

include(cmake/Art.cmake)
include(cmake/Fonts.cmake)
include(cmake/Sounds.cmake)
