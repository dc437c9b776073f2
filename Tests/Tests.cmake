include(GoogleTest)

# One test program for each layer. CTest runs every case in a process of its own, so static state starts fresh.
foreach(layer Support Engine Backend Platform Numbers ORM Core Game)
  tidelorn_program(${layer}Tests FOLDERS Tests/${layer} ON ${layer}
    USES GTest::gmock_main nlohmann_json::nlohmann_json PkgConfig::HttpForTests)
  set_target_properties(${layer}Tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  gtest_discover_tests(${layer}Tests TEST_PREFIX "${layer}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endforeach()

file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
file(CREATE_LINK "${CMAKE_CURRENT_LIST_DIR}/Engine/Sample" "${CMAKE_BINARY_DIR}/tests/Sample" SYMBOLIC)

add_test(NAME Layers.IncludeOnlyDownwards COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/Tools/check_layers.py")
add_test(NAME Fields.NamesSayWhetherTheyAreDescribed COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/Tools/check_fields.py")

file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_LIST_DIR}/Play" "Tests/Play/*.play")
foreach(script IN LISTS scripts)
  string(REGEX REPLACE "\\.play$" "" name "${script}")
  add_test(NAME "Play.${name}" COMMAND "${CMAKE_CURRENT_LIST_DIR}/Play/run" $<TARGET_FILE:tidelorn-play>
    "${CMAKE_BINARY_DIR}/play/${name}" "${CMAKE_CURRENT_LIST_DIR}/Play/${script}")
endforeach()
# The late game in every language, and each theme, device and stage with several of them. Tools/tour.py runs all forty.
foreach(tour en.Light.tablet.Late fr.Dark.phone.Late de.Light.phone.Late ja.Dark.tablet.Late ko.Dark.phone.Late
    de.Dark.tablet.Early ja.Light.phone.Early)
  string(REPLACE "." ";" choices "${tour}")
  add_test(NAME "Tour.${tour}" COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/Tools/tour.py" ${choices}
    --program $<TARGET_FILE:tidelorn-play>)
endforeach()
add_test(NAME Content.TablesAreAsGenerated COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/Tools/Definitions/generate.py" --check)

# What takes several processes, a real kill or a tree of its own: each case of these files is a test.
foreach(suite Clients Content Harness Saves Start Strangers Web Checks Load)
  string(TOLOWER "${suite}.py" name)
  set(file "${CMAKE_CURRENT_LIST_DIR}/System/${name}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  file(STRINGS "${file}" cases REGEX "def test_")
  list(TRANSFORM cases REPLACE ".*def test_([a-z_]+).*" "\\1")
  foreach(case IN LISTS cases)
    add_test(NAME "System.${suite}.${case}" COMMAND "${CMAKE_COMMAND}" -E env
      "TIDELORN_BIN=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}" "${Python3_EXECUTABLE}" -B "${file}" "${suite}.test_${case}")
    # Its figures are only worth something on a machine that runs nothing else.
    if(suite STREQUAL "Load")
      set_tests_properties("System.${suite}.${case}" PROPERTIES RUN_SERIAL TRUE)
    endif()
  endforeach()
endforeach()
add_test(NAME Bot.ReachesTheFirstAscendOnPace COMMAND tidelorn-bot first-ascend)

# A taste of each long run; Docs/Robustness.md has the whole ones.
function(tidelorn_soak name script)
  add_test(NAME "Soak.${name}" COMMAND "${CMAKE_COMMAND}" -E env "TIDELORN_BIN=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
    "${Python3_EXECUTABLE}" -B "${CMAKE_SOURCE_DIR}/Tools/Soak/${script}" ${ARGN})
endfunction()
tidelorn_soak(Monkey monkey.py --seeds 3 --actions 400 --jobs 1)
tidelorn_soak(Kills kills.py --kills 2 --jobs 1)
# The sanitizers keep freed memory back.
if(NOT TIDELORN_SANITIZERS)
  tidelorn_soak(Day day.py --minutes 2 --rounds 6)
endif()
# Leaks are still looked for at the end; after each input that takes far longer than the input.
foreach(target sections text numbers redemption backend form)
  add_test(NAME "Fuzz.${target}" COMMAND "${CMAKE_SOURCE_DIR}/Tools/Fuzz/run" "${CMAKE_BINARY_DIR}" ${target}
    -seed=1 -runs=1000 -detect_leaks=0)
endforeach()
