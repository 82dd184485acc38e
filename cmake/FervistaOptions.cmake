# Compiler settings shared by every target.
option(FERVISTA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FERVISTA_SANITIZE_THREAD "Build with ThreadSanitizer (not with FERVISTA_SANITIZE)" OFF)
option(FERVISTA_BUILD_TESTS "Build the tests" ON)
option(FERVISTA_BUILD_BENCH "Build the benchmarks" OFF)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# python3 on PATH may be a version manager's shim that starts a shell and several programs
# before the interpreter; the build and the tests start Python often, so they start the
# interpreter the shim would have chosen directly.
if(NOT DEFINED Python3_EXECUTABLE)
  find_program(FERVISTA_PYTHON3_ON_PATH python3)
  if(FERVISTA_PYTHON3_ON_PATH)
    execute_process(COMMAND ${FERVISTA_PYTHON3_ON_PATH} -c "import sys; print(sys.executable)"
      OUTPUT_VARIABLE _fervista_python3 OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE _fervista_python3_status)
    if(_fervista_python3_status EQUAL 0 AND EXISTS "${_fervista_python3}")
      set(Python3_EXECUTABLE "${_fervista_python3}" CACHE FILEPATH "The Python 3 interpreter")
    endif()
  endif()
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Numerics must follow the written float/double steps exactly.
add_compile_options(-Wall -Wextra -Wno-unused-parameter -ffp-contract=off -fno-fast-math)

if(FERVISTA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Line tables are all a sanitizer report needs; full debug info makes every test
  # program several times larger and its link slower.
  add_compile_options(-g1)
  # -O1 as the sanitizers' own documentation advises: the instrumented tests run several
  # times faster than at -O0 and every access is still checked; without sibling-call
  # optimisation the reports keep every frame (tests/sanitizer shows they still catch).
  add_compile_options($<$<CONFIG:Debug>:-O1> $<$<CONFIG:Debug>:-fno-optimize-sibling-calls>)
endif()

# The test programs' own files (not the code they test) compile without optimisation in the
# sanitizer build: they are a third of the files and take a third less time to compile so,
# and most of a test's time is spent in the code under test. The sanitizers check them alike.
# Applied by the test functions and to the test programs' precompiled headers.
set(FERVISTA_TEST_CODE_OPTIONS "")
if(FERVISTA_SANITIZE)
  set(FERVISTA_TEST_CODE_OPTIONS $<$<CONFIG:Debug>:-O0>)
endif()

# lld links the sanitizer test programs several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" FERVISTA_HAVE_LLD)
if(FERVISTA_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(FERVISTA_SANITIZE_THREAD)
  if(FERVISTA_SANITIZE)
    message(FATAL_ERROR "FERVISTA_SANITIZE_THREAD and FERVISTA_SANITIZE exclude each other")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Shared libraries find each other beside the program.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN")
