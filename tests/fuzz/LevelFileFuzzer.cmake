# The match-three level reader, fuzzed through to a built board and one move.
target_compile_options(match_three_board PRIVATE -fsanitize=fuzzer-no-link)
add_executable(level_file_fuzzer ${CMAKE_CURRENT_LIST_DIR}/LevelFileFuzzer.cpp)
dwellory_target_settings(level_file_fuzzer)
target_compile_options(level_file_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(level_file_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(level_file_fuzzer PRIVATE match_three_board)
# The seeds are copied so the run's new inputs stay in the build folder.
file(COPY ${CMAKE_CURRENT_LIST_DIR}/level_corpus DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
add_test(NAME level_file_fuzz COMMAND level_file_fuzzer -runs=20000 -seed=1 -max_len=2048
  ${CMAKE_CURRENT_BINARY_DIR}/level_corpus)
