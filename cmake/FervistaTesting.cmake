# fervista_add_gtest(name SOURCES ... LIBS ...): one GoogleTest program, one ctest entry.
if(FERVISTA_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # Every failed assertion also on standard error (tests/support): compiled once for every
  # test program, its object linked whole since it registers itself while the program starts.
  add_library(FervistaFailuresToStderr OBJECT ${PROJECT_SOURCE_DIR}/tests/support/failures_to_stderr.cpp)
  target_link_libraries(FervistaFailuresToStderr PRIVATE GTest::gtest)
endif()

function(fervista_add_gtest name)
  if(NOT FERVISTA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:FervistaFailuresToStderr>)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${T_LIBS})
  # The helpers every library's tests share (tests/support).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_options(${name} PRIVATE ${FERVISTA_TEST_CODE_OPTIONS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1;${T_ENV}")
endfunction()

# The interpreter of the loopback peers in tests/peers/: the real RTSP server needs
# GStreamer's Python bindings (gi), which come with the system's Python; the one CMake found
# when it has them, else /usr/bin/python3.
function(fervista_peer_python out)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(python ${Python3_EXECUTABLE})
  execute_process(COMMAND ${python} -c "import gi" RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
  if(missing AND EXISTS /usr/bin/python3)
    set(python /usr/bin/python3)
  endif()
  set(${out} ${python} PARENT_SCOPE)
endfunction()

# The interpreter that has the Python module (python-docx's "docx" is Debian's python3-docx):
# the one CMake found when it has it, else /usr/bin/python3.
function(fervista_python_with module out)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(python ${Python3_EXECUTABLE})
  execute_process(COMMAND ${python} -c "import ${module}" RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
  if(missing AND EXISTS /usr/bin/python3)
    set(python /usr/bin/python3)
  endif()
  set(${out} ${python} PARENT_SCOPE)
endfunction()

# ctest starts the slowest tests first when it knows their times, so that no long test is
# left running alone at the end. A fresh build folder takes them from the times of a full
# run kept in TestCosts.txt (ctest's own format); ctest updates its copy after every run.
if(FERVISTA_BUILD_TESTS AND NOT EXISTS ${CMAKE_BINARY_DIR}/Testing/Temporary/CTestCostData.txt)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/Testing/Temporary)
  file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/TestCosts.txt
       ${CMAKE_BINARY_DIR}/Testing/Temporary/CTestCostData.txt)
endif()
