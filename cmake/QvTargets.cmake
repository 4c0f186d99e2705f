# Helpers that keep each folder's CMakeLists.txt to a few lines.

# qv_library(<name> SOURCES <files…> [LINKS <targets…>])
# One static library per subsystem folder; it links only what it includes.
function(qv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# qv_tests(<name> SOURCES <files…> [LINKS <targets…>])
# One GoogleTest executable per folder, registered with CTest.
function(qv_tests name)
  if(NOT QV_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# qv_fuzz_target(<name> SOURCE <file> CORPUS <folder> LINKS <targets…>)
# With QV_FUZZ, a libFuzzer executable. Otherwise the same entry point is linked
# to a small driver that replays every file of the seed corpus, run as a test.
function(qv_fuzz_target name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "LINKS" ${ARGN})
  if(QV_FUZZ)
    add_executable(${name} ${ARG_SOURCE})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  elseif(QV_TESTS)
    add_executable(${name}_corpus ${ARG_SOURCE} ${PROJECT_SOURCE_DIR}/fuzz/RejouerCorpus.cpp)
    target_link_libraries(${name}_corpus PRIVATE ${ARG_LINKS})
    add_test(NAME ${name}_corpus COMMAND ${name}_corpus ${ARG_CORPUS})
  endif()
endfunction()
