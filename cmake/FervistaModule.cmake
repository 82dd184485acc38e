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
  # The generated files keep one place below app/ for every module, whichever folder it is in.
  set_target_properties(${M_NAME} PROPERTIES
    AUTOMOC ON AUTOUIC ${_uic} AUTORCC ${_rcc}
    AUTOGEN_BUILD_DIR ${FERVISTA_APP_BINARY_DIR}/${M_NAME}_autogen)
endfunction()
