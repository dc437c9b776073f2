# What every target shares: the include root, fmt and the precompiled standard headers.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/Empty.cpp" CONTENT "")
add_library(Precompiled OBJECT "${CMAKE_BINARY_DIR}/Empty.cpp")
target_include_directories(Precompiled PUBLIC "${CMAKE_SOURCE_DIR}")
target_link_libraries(Precompiled PUBLIC fmt::fmt Threads::Threads)
target_precompile_headers(Precompiled PRIVATE <cmake/Precompiled.h>)

# Gives a target the sources under FOLDERS (but not under a Main/ within them), the layers it is ON, which those on
# it see too, the layers it HIDES, which they do not, and the third-party libraries that it USES, which stay private to
# it. Tools/check_layers.py reads these calls in the top-level CMakeLists.txt to know what each folder may include.
function(tidelorn_fill target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;ON;HIDES;USES")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/${folder}/Main/")
    target_sources(${target} PRIVATE ${sources})
  endforeach()
  target_sources(${target} PRIVATE "${CMAKE_BINARY_DIR}/Empty.cpp")
  target_link_libraries(${target} PUBLIC Precompiled PRIVATE ${ARG_USES})
  target_precompile_headers(${target} REUSE_FROM Precompiled)
  # Behaviours register themselves by name, so no object file may be dropped as unused.
  foreach(layer IN LISTS ARG_ON)
    target_link_libraries(${target} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endforeach()
  foreach(layer IN LISTS ARG_HIDES)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endforeach()
endfunction()

function(tidelorn_layer name)
  add_library(${name} STATIC)
  tidelorn_fill(${name} ${ARGN})
endfunction()

function(tidelorn_program name)
  add_executable(${name})
  tidelorn_fill(${name} ${ARGN})
  add_dependencies(${name} Content)
endfunction()
