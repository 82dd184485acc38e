# Precompiled headers for the program's libraries and tests.
#
# GCC takes a precompiled header only when every macro defined while it was made is defined
# alike where it is used, and when -fPIC/-fPIE, -O and the sanitizers agree. So four headers
# are made, each by a small target with the least definitions (Qt's own, QT_MESSAGELOGCONTEXT
# and, for tests, GoogleTest's):
#   FervistaPchCore, FervistaPchWidgets           static libraries (-fPIC)
#   FervistaTestPchCore, FervistaTestPchWidgets   test programs (-fPIE)
# and every target under the given folders reuses the one that fits what it links. A target
# that fits none compiles as before. Project headers stay out: a change to one would then
# rebuild every file, and their own cost is the Qt headers they include.
#
# -DFERVISTA_PCH=OFF builds without them (e.g. to find a missing #include).

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(_fervista_pch_default ON)
else()
  # clang refuses, rather than skips, a header made with other definitions.
  set(_fervista_pch_default OFF)
endif()
option(FERVISTA_PCH "Precompiled headers for the program's libraries and tests" ${_fervista_pch_default})

set(FERVISTA_PCH_CORE_HEADERS
  <algorithm> <array> <atomic> <cmath> <cstdint> <cstring> <functional> <map> <memory>
  <mutex> <set> <string> <utility> <vector>
  <QtGlobal> <QObject> <QString> <QStringList> <QByteArray> <QList> <QVector> <QMap> <QHash>
  <QPair> <QVariant> <QFile> <QFileInfo> <QDir> <QTemporaryDir> <QDateTime> <QTimer> <QMutex>
  <QPointer> <QJsonArray> <QJsonDocument> <QJsonObject> <QCoreApplication> <QPoint> <QPointF>
  <QRect> <QSize> <QDebug>
  <QColor> <QFont> <QImage> <QPixmap> <QPainter> <QMouseEvent>)
set(FERVISTA_PCH_WIDGETS_HEADERS
  <QWidget> <QApplication> <QLabel> <QPushButton> <QToolButton> <QHBoxLayout> <QVBoxLayout>
  <QGridLayout> <QLineEdit> <QFrame> <QCheckBox> <QRadioButton> <QComboBox> <QStackedWidget>
  <QDialog> <QFileDialog> <QScrollArea>)
set(FERVISTA_PCH_TEST_HEADERS <gtest/gtest.h>)

# Every target name reachable from <target> through links that carry compile settings.
function(_fervista_pch_reach target out)
  get_property(_known GLOBAL PROPERTY _fervista_pch_reach_${target} SET)
  if(_known)
    get_property(_result GLOBAL PROPERTY _fervista_pch_reach_${target})
    set(${out} "${_result}" PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY _fervista_pch_reach_${target} "")
  get_target_property(_type ${target} TYPE)
  set(_links)
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(_own ${target} LINK_LIBRARIES)
    if(_own)
      list(APPEND _links ${_own})
    endif()
  endif()
  get_target_property(_iface ${target} INTERFACE_LINK_LIBRARIES)
  if(_iface)
    list(APPEND _links ${_iface})
  endif()
  set(_result)
  foreach(item IN LISTS _links)
    # $<LINK_ONLY:..>, other expressions and cross-folder markers carry no compile settings.
    if(item MATCHES "^\\$<|^::@" OR NOT TARGET ${item})
      continue()
    endif()
    get_target_property(_aliased ${item} ALIASED_TARGET)
    if(_aliased)
      set(item ${_aliased})
    endif()
    list(APPEND _result ${item})
    _fervista_pch_reach(${item} _below)
    list(APPEND _result ${_below})
  endforeach()
  list(REMOVE_DUPLICATES _result)
  set_property(GLOBAL PROPERTY _fervista_pch_reach_${target} "${_result}")
  set(${out} "${_result}" PARENT_SCOPE)
endfunction()

function(_fervista_pch_holder name kind test)
  set(_source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${_source} CONTENT "// Holds the precompiled header ${name}.\n")
  add_library(${name} OBJECT ${_source})
  set(_headers ${FERVISTA_PCH_CORE_HEADERS})
  target_link_libraries(${name} PRIVATE Qt5::Core Qt5::Gui)
  target_compile_definitions(${name} PRIVATE QT_MESSAGELOGCONTEXT)
  if(kind STREQUAL "widgets")
    list(APPEND _headers ${FERVISTA_PCH_WIDGETS_HEADERS})
    target_link_libraries(${name} PRIVATE Qt5::Widgets)
  endif()
  if(test)
    list(APPEND _headers ${FERVISTA_PCH_TEST_HEADERS})
    target_link_libraries(${name} PRIVATE GTest::gtest)
    # Test programs compile with -fPIE, libraries with -fPIC.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIE ${FERVISTA_TEST_CODE_OPTIONS})
  endif()
  target_precompile_headers(${name} PRIVATE ${_headers})
endfunction()

# fervista_precompile_headers(DIRECTORIES dir...): the targets defined in those folders and
# below them reuse the header that fits.
function(fervista_precompile_headers)
  if(NOT FERVISTA_PCH)
    return()
  endif()
  cmake_parse_arguments(P "" "" "DIRECTORIES" ${ARGN})
  find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets)
  _fervista_pch_holder(FervistaPchCore core FALSE)
  _fervista_pch_holder(FervistaPchWidgets widgets FALSE)
  if(FERVISTA_BUILD_TESTS)
    _fervista_pch_holder(FervistaTestPchCore core TRUE)
    _fervista_pch_holder(FervistaTestPchWidgets widgets TRUE)
  endif()

  set(_dirs)
  foreach(dir IN LISTS P_DIRECTORIES)
    list(APPEND _dirs ${CMAKE_SOURCE_DIR}/${dir})
  endforeach()
  set(_targets)
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_here DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND _targets ${_here})
    get_property(_below DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_below})
  endwhile()

  foreach(target IN LISTS _targets)
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "STATIC_LIBRARY")
      set(_prefix FervistaPch)
    elseif(_type STREQUAL "EXECUTABLE")
      set(_prefix FervistaTestPch)
    else()
      continue()
    endif()
    # Only what compiles C++ against Qt Gui with the program's logging settings.
    _fervista_pch_reach(${target} _reach)
    if(NOT "Qt5::Gui" IN_LIST _reach OR NOT ("FervistaCore" IN_LIST _reach OR target STREQUAL "FervistaCore"))
      continue()
    endif()
    # Poco's interface defines _FILE_OFFSET_BITS, _XOPEN_SOURCE and others that change the C
    # library's headers, so no header made without them fits a target that links Poco. Its
    # imported targets are known only in the folders that find it, so the target's own links
    # are matched by name.
    get_target_property(_own_links ${target} LINK_LIBRARIES)
    set(_poco FALSE)
    foreach(item IN LISTS _own_links)
      if(item MATCHES "^Poco::")
        set(_poco TRUE)
      endif()
    endforeach()
    if(_poco)
      continue()
    endif()
    if(_prefix STREQUAL "FervistaTestPch" AND (NOT FERVISTA_BUILD_TESTS OR NOT "GTest::gtest" IN_LIST _reach))
      continue()
    endif()
    if("Qt5::Widgets" IN_LIST _reach)
      target_precompile_headers(${target} REUSE_FROM ${_prefix}Widgets)
    else()
      target_precompile_headers(${target} REUSE_FROM ${_prefix}Core)
    endif()
  endforeach()
endfunction()
