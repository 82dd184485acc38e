# fervista_module: declares the folder of app/ it is called from as one static library.
#
#   fervista_module(NAME <target>
#     [DEPENDS <module target>...]     modules of app/ it builds on (linked PUBLIC)
#     [QT <Qt module>...]              Qt modules its headers use (Core, Gui, Widgets ...; PUBLIC)
#     [PRIVATE_QT <Qt module>...]      Qt modules only its sources use
#     [LIBS <target>...]               other libraries its headers use (libs/, platform/; PUBLIC)
#     [PRIVATE_LIBS <target>...]       other libraries only its sources use
#     SOURCES <file>...)               sources, forms (.ui) and resources (.qrc)
#
# The call is the folder's whole list of dependencies: scripts/check-includes.sh reads it to
# check the rules of app/README.md, so Qt modules go under QT/PRIVATE_QT, never under LIBS.
# Definitions and include folders of the folder's own follow the call as target_* commands.
# The Qt modules named must have been found by app/CMakeLists.txt.

# Unity builds: a target's C++ files are compiled in batches of one file that includes them.
# -DFERVISTA_UNITY_BUILD=OFF compiles them one by one (e.g. to find a missing #include).
option(FERVISTA_UNITY_BUILD "Unity builds for the program's libraries and tests" ON)

# Every module is compiled so: the files of one module must not define the same name at file
# scope (in an anonymous namespace or static), nor leave a macro or using-directive behind.
# CMake joins up to 8 files a batch in list order, so a file added can bring two such names
# into one batch; the compiler then names both.
# Except: FervistaDatabase, whose table files each keep their own Statements, sql(), readRow()
# and s_cache by design.
set(FERVISTA_UNITY_EXCLUDED_MODULES FervistaDatabase)

# fervista_needs_moc(<out> <file>...): whether the files, or the headers beside them of the
# same name (the ones AUTOMOC reads too), declare a Qt object. A target without one would
# only compile an empty moc file, and its build would wait for its libraries' moc first.
# Read when cmake runs: a file that gains its first Q_OBJECT needs cmake run again (the link
# error names the missing vtable or staticMetaObject); scripts/test.sh always runs it.
function(fervista_needs_moc out)
  foreach(source IN LISTS ARGN)
    if(NOT source MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    get_filename_component(_path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(_dir ${_path} DIRECTORY)
    get_filename_component(_base ${_path} NAME_WLE)
    foreach(file IN ITEMS ${_path} ${_dir}/${_base}.h)
      if(EXISTS ${file})
        file(STRINGS ${file} _hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(_hits)
          set(${out} ON PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# fervista_unity_build(<target>): compiles the target's C++ files together, when it has
# more than one and unity builds are on.
function(fervista_unity_build target)
  if(NOT FERVISTA_UNITY_BUILD)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  list(FILTER _sources INCLUDE REGEX "\\.(cpp|cxx|cc)$")
  list(LENGTH _sources _count)
  if(_count GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  endif()
endfunction()

function(fervista_module)
  cmake_parse_arguments(M "" "NAME" "DEPENDS;QT;PRIVATE_QT;LIBS;PRIVATE_LIBS;SOURCES" ${ARGN})
  if(NOT M_NAME OR NOT M_SOURCES OR M_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "fervista_module: NAME and SOURCES are required; not understood: ${M_UNPARSED_ARGUMENTS}")
  endif()
  foreach(item IN LISTS M_LIBS M_PRIVATE_LIBS)
    if(item MATCHES "^Qt5?::")
      message(FATAL_ERROR "${M_NAME}: name the Qt module ${item} under QT or PRIVATE_QT")
    endif()
  endforeach()
  foreach(module IN LISTS M_QT M_PRIVATE_QT)
    if(NOT TARGET Qt5::${module})
      message(FATAL_ERROR "${M_NAME}: Qt5::${module} is not found; add it to find_package(Qt5 ...) in app/CMakeLists.txt")
    endif()
  endforeach()
  # Linked in this order: modules, other libraries, Qt.
  set(_public ${M_DEPENDS} ${M_LIBS})
  foreach(module IN LISTS M_QT)
    list(APPEND _public Qt5::${module})
  endforeach()
  set(_private)
  foreach(module IN LISTS M_PRIVATE_QT)
    list(APPEND _private Qt5::${module})
  endforeach()
  list(APPEND _private ${M_PRIVATE_LIBS})

  add_library(${M_NAME} STATIC ${M_SOURCES})
  target_link_libraries(${M_NAME} PUBLIC ${_public} PRIVATE ${_private})

  # Forms and resources are compiled when the folder lists them.
  set(_uic OFF)
  set(_rcc OFF)
  foreach(source IN LISTS M_SOURCES)
    if(source MATCHES "\\.ui$")
      set(_uic ON)
    elseif(source MATCHES "\\.qrc$")
      set(_rcc ON)
    endif()
  endforeach()
  fervista_needs_moc(_moc ${M_SOURCES})
  # The generated files keep one place below app/ for every module, whichever folder it is in.
  set_target_properties(${M_NAME} PROPERTIES
    AUTOMOC ${_moc} AUTOUIC ${_uic} AUTORCC ${_rcc}
    AUTOGEN_BUILD_DIR ${FERVISTA_APP_BINARY_DIR}/${M_NAME}_autogen)
  if(NOT M_NAME IN_LIST FERVISTA_UNITY_EXCLUDED_MODULES)
    fervista_unity_build(${M_NAME})
  endif()
endfunction()
