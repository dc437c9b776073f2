tidelorn_program(tidelorn-play FOLDERS Tools/Play ON Game USES nlohmann_json::nlohmann_json)
tidelorn_program(tidelorn-bench FOLDERS Tools/Bench ON Game USES benchmark::benchmark_main nlohmann_json::nlohmann_json)
# The frame benchmarks play the game as the harness does.
get_target_property(harness tidelorn-play SOURCES)
list(FILTER harness EXCLUDE REGEX "/(main|Empty)\\.cpp$")
target_sources(tidelorn-bench PRIVATE ${harness})
set_source_files_properties(Tools/Bench/FrameBench.cpp PROPERTIES
  COMPILE_DEFINITIONS LATE_SAVE="${CMAKE_SOURCE_DIR}/Tests/Play/Saves/Late.json")
tidelorn_program(tidelorn-normalization FOLDERS Tools/Normalization ON Numbers)
tidelorn_program(tidelorn-bot FOLDERS Tools/Bot ON Game)
