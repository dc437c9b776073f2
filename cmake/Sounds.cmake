# Every sound is synthesised by the build; Assets/Sounds.json says how the game plays the clips.
file(GLOB sound_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/Tools/Sounds/*.cpp")
add_executable(tidelorn-sounds ${sound_sources})
target_link_libraries(tidelorn-sounds PRIVATE Precompiled)
target_precompile_headers(tidelorn-sounds REUSE_FROM Precompiled)
set_target_properties(tidelorn-sounds PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")

add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/Sounds.stamp" DEPENDS tidelorn-sounds
  COMMAND tidelorn-sounds "${CONTENT_DIR}/Sounds"
  COMMAND "${CMAKE_COMMAND}" -E touch "${CMAKE_BINARY_DIR}/Sounds.stamp" VERBATIM)
add_custom_target(Sounds DEPENDS "${CMAKE_BINARY_DIR}/Sounds.stamp")
add_dependencies(Content Sounds)
