# fervista_add_gtest(name SOURCES ... LIBS ...): one GoogleTest program, one ctest entry.
if(FERVISTA_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()

function(fervista_add_gtest name)
  if(NOT FERVISTA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/failures_to_stderr.cpp)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1;${T_ENV}")
endfunction()
