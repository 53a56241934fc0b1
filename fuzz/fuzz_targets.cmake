# The fuzz targets: each one's library and the files it compiles itself.
# Read by the fuzzing build (fuzz/) and by the ordinary test build, which runs
# every target over its seed corpus (tests/fuzz/).
set(ZENTHOR_FUZZ_TARGETS apply_move_text_fuzzer replay_fuzzer find_expression_fuzzer position_file_fuzzer
  font_map_fuzzer diagram_keyword_fuzzer cm4000_import_fuzzer)
set(apply_move_text_fuzzer_library zenthor_interpreter)
set(replay_fuzzer_library zenthor_interpreter)
# The expression code alone: the rest of the search layer would bring in the
# board window module, which is not built for fuzzing.
set(find_expression_fuzzer_library zenthor_base)
set(find_expression_fuzzer_sources ${PROJECT_SOURCE_DIR}/search/find_expression.cpp)
# The position file and the Waxman conversion, with the search's own files
# (not its library, for the same reason).
set(position_file_fuzzer_library zenthor_interpreter)
set(position_file_fuzzer_sources
  ${PROJECT_SOURCE_DIR}/search/next_display.cpp
  ${PROJECT_SOURCE_DIR}/search/position_file.cpp
  ${PROJECT_SOURCE_DIR}/search/position_matcher.cpp
  ${PROJECT_SOURCE_DIR}/exchange/waxman.cpp)
# The font map reader and the diagram sheet's keyword dialogue, with their own
# files (the output library would bring in the display and the board window).
set(font_map_fuzzer_library zenthor_base)
set(font_map_fuzzer_sources ${PROJECT_SOURCE_DIR}/output/font_map.cpp)
set(diagram_keyword_fuzzer_library zenthor_base)
set(diagram_keyword_fuzzer_sources ${PROJECT_SOURCE_DIR}/output/diagram_plan.cpp)
# The CM4000 import alone, for the same reason: it needs only the shared base.
set(cm4000_import_fuzzer_library zenthor_base)
set(cm4000_import_fuzzer_sources
  ${PROJECT_SOURCE_DIR}/exchange/cm4000_heading.cpp
  ${PROJECT_SOURCE_DIR}/exchange/cm4000_import.cpp
  ${PROJECT_SOURCE_DIR}/exchange/cm4000_score.cpp)
