if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR
    "Tidelorn needs clang 19 or newer (use a preset, or ./run). "
    "g++ 12 runs a destructor twice in `co_await f([shared]{})`, at any optimisation level.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# No fused multiply-add: the game's arithmetic gives the same bits on every machine.
add_compile_options(-pthread -Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)
# Exported symbols give the log's call stacks their names.
add_link_options(-fuse-ld=mold -rdynamic)

set(TIDELORN_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(TIDELORN_SANITIZERS)
  add_compile_options(-fsanitize=${TIDELORN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${TIDELORN_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
