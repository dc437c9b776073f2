tidelorn_program(tidelorn-play FOLDERS Tools/Play ON Game USES nlohmann_json::nlohmann_json)
tidelorn_program(tidelorn-bench FOLDERS Tools/Bench ON Game USES benchmark::benchmark_main)
tidelorn_program(tidelorn-normalization FOLDERS Tools/Normalization ON Numbers)
tidelorn_program(tidelorn-bot FOLDERS Tools/Bot ON Game)
