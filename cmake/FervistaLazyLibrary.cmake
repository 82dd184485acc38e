# fervista_lazy_library(<name> <library target> [FILE <shared library>]): a static library that
# stands in for the shared library's functions (cmake/lazy_library_stubs.py), so that what links
# <name> instead opens the library, and the libraries it depends on, on its first call and not
# at the program's start. The target gives the include folders; FILE names the shared library
# of an imported target (its soname is read from it), else the target is built with it.
function(fervista_lazy_library name library)
  cmake_parse_arguments(L "" "FILE" "" ${ARGN})
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  find_package(Threads REQUIRED)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${name}_stubs.cpp)
  if(L_FILE)
    set(_file ${L_FILE})
    set(_soname -)
    set(_depends ${L_FILE})
  else()
    set(_file $<TARGET_FILE:${library}>)
    set(_soname $<TARGET_SONAME_FILE_NAME:${library}>)
    set(_depends ${library})
  endif()
  add_custom_command(OUTPUT ${_out}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/lazy_library_stubs.py
            ${_file} ${_soname} ${name} ${_out}
    DEPENDS ${_depends} ${PROJECT_SOURCE_DIR}/cmake/lazy_library_stubs.py
    COMMENT "Stand-ins for the functions of ${library}"
    VERBATIM)
  add_library(${name} STATIC ${_out})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # An imported target is seen only below the folder that found it: its settings are copied.
  foreach(_property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
    if(L_FILE)
      get_target_property(_value ${library} INTERFACE_${_property})
      if(_value)
        set_property(TARGET ${name} APPEND PROPERTY INTERFACE_${_property} ${_value})
      endif()
    else()
      set_property(TARGET ${name} APPEND PROPERTY INTERFACE_${_property}
                   $<TARGET_PROPERTY:${library},INTERFACE_${_property}>)
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${CMAKE_DL_LIBS} Threads::Threads)
  if(NOT L_FILE)
    # Found where linking it would have found it.
    target_link_options(${name} INTERFACE "LINKER:-rpath,$<TARGET_FILE_DIR:${library}>")
    add_dependencies(${name} ${library})
  endif()
endfunction()
