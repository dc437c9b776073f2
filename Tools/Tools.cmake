tidelorn_program(tidelorn-play FOLDERS Tools/Play ON Game USES nlohmann_json::nlohmann_json)
tidelorn_program(tidelorn-bench FOLDERS Tools/Bench ON Game USES benchmark::benchmark_main nlohmann_json::nlohmann_json)
# The frame benchmarks play the game as the harness does.
get_target_property(harness tidelorn-play SOURCES)
list(FILTER harness EXCLUDE REGEX "/(main|Empty)\\.cpp$")
target_sources(tidelorn-bench PRIVATE ${harness})
set_source_files_properties(Tools/Bench/WholeGameBench.cpp PROPERTIES
  COMPILE_DEFINITIONS LATE_SAVE="${CMAKE_SOURCE_DIR}/Tests/Play/Saves/Late.json")
tidelorn_program(tidelorn-normalization FOLDERS Tools/Normalization ON Numbers)
tidelorn_program(tidelorn-bot FOLDERS Tools/Bot ON Game)

# The fuzzer needs no pictures and, of the game's own layer, only two readers, so that its preset has less to build.
add_executable(tidelorn-fuzz Scripts/Game/UI/Modals/CodeRedeemResponse.cpp Scripts/Game/UI/Text/RichTextExtension.cpp)
tidelorn_fill(tidelorn-fuzz FOLDERS Tools/Fuzz ON Core USES nlohmann_json::nlohmann_json)
# In the other presets only the targets themselves guide it, which is enough for the short runs among the tests.
target_compile_options(tidelorn-fuzz PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table)
target_link_options(tidelorn-fuzz PRIVATE -fsanitize=fuzzer)
add_dependencies(tidelorn-fuzz SpriteIndex)

# For Tools/Measure/measure.py.
add_executable(empty-window Tools/Measure/EmptyWindow/main.cpp)
target_link_libraries(empty-window PRIVATE PkgConfig::Media)
add_library(frame-probe MODULE Tools/Measure/FrameProbe/FrameProbe.cpp)
set_target_properties(empty-window frame-probe PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools" LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")
