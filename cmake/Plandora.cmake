# Helpers shared by every folder's CMakeLists.txt.

# plandora_library(<name> [DEPS <targets...>])
# One static library per source folder, from the folder's own .cpp files
# (subfolders with their own CMakeLists.txt are separate targets).
# The repository root is the include root: #include "platform/afx/CString.h".
function(plandora_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The test programs' own code is compiled without optimisation: at -O2 a file of test cases
# takes three to four times as long to compile, and almost all of a test's run time is spent
# in the code under test and in waiting for other processes, which keep the build's options.
# The sanitizer build keeps its -O1 for the test code too: with the test code at -O0 the
# frame tests' instrumented run took twice as long, more than the faster compile saves.
if(PLANDORA_SANITIZE)
  set(PLANDORA_TEST_CODE_OPTIONS "")
else()
  set(PLANDORA_TEST_CODE_OPTIONS -O0)
endif()
string(TOUPPER "${CMAKE_BUILD_TYPE}" _plandora_config)
string(REGEX MATCH "-O[0-3gsz]" PLANDORA_BUILD_OPTIMIZATION "${CMAKE_CXX_FLAGS_${_plandora_config}}")

# plandora_optimized_test_sources(<target> <sources...>)
# Test code whose own run time counts (comparing a whole board, say) keeps the build's
# optimisation; it is compiled without the test programs' precompiled header, which is not.
function(plandora_optimized_test_sources target)
  if(NOT PLANDORA_TEST_CODE_OPTIONS OR NOT PLANDORA_BUILD_OPTIMIZATION)
    return()
  endif()
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES
    SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS ${PLANDORA_BUILD_OPTIMIZATION})
endfunction()

# plandora_test(<name> [OWN_MAIN] [OPTIMIZED] [MAIN <options...>] [DEPS <targets...>])
# One GoogleTest program per test folder, from the folder's .cpp files, with GoogleTest's own
# main() unless it says otherwise:
#   MAIN <options...>  the shared main() of tests/support/TestMain.cpp, set up with the options
#                      QT (a QApplication), RESOURCES, STRING_TABLE, LIST_CONTROL, STANDINS (a
#                      private runtime folder for stand-in processes) and ASSISTANT (headless
#                      wizards; implies STANDINS), as that file describes them
#   OWN_MAIN           the folder brings its own main(); one that creates a QApplication must
#                      default QT_QPA_PLATFORM to "offscreen", since the test list is read by
#                      running the program right after it is built
#   OPTIMIZED          the program's own code keeps the build's options instead of
#                      PLANDORA_TEST_CODE_OPTIONS (a test whose own code is much of its run time)
#   SANITIZED_ON_BOTH_ENGINES
#                      the sanitizer build runs the program's PostgreSQL variants too (the
#                      database and ERP layers, whose code differs by engine); the others run
#                      there on SQLite only (TestEngines() in tests/support/TestDatabase.h)
# Tests run with the offscreen Qt platform and a pinned time zone unless a test says otherwise.
function(plandora_test name)
  cmake_parse_arguments(ARG "OWN_MAIN;OPTIMIZED;SANITIZED_ON_BOTH_ENGINES" "" "MAIN;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  if(PLANDORA_UNITY_TESTS GREATER 1)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PLANDORA_UNITY_TESTS})
  endif()
  if(ARG_OPTIMIZED)
    set_target_properties(${name} PROPERTIES PLANDORA_OPTIMIZED_TEST ON)
  else()
    target_compile_options(${name} PRIVATE ${PLANDORA_TEST_CODE_OPTIONS})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(PLANDORA_SANITIZE AND NOT ARG_SANITIZED_ON_BOTH_ENGINES)
    target_compile_definitions(${name} PRIVATE PLANDORA_TEST_SQLITE_ONLY=1)
  endif()
  if(ARG_MAIN)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
    if("ASSISTANT" IN_LIST ARG_MAIN)
      list(APPEND ARG_MAIN STANDINS)
      list(REMOVE_DUPLICATES ARG_MAIN)
    endif()
    foreach(option IN LISTS ARG_MAIN)
      if(NOT option MATCHES "^(QT|RESOURCES|STRING_TABLE|LIST_CONTROL|STANDINS|ASSISTANT)$")
        message(FATAL_ERROR "plandora_test(${name}): unknown MAIN option ${option}")
      endif()
      target_compile_definitions(${name} PRIVATE PLANDORA_TEST_${option}=1)
    endforeach()
    if("QT" IN_LIST ARG_MAIN)
      target_link_libraries(${name} PRIVATE Qt6::Widgets)
    endif()
    # The stand-ins run as their own processes: building the test alone builds them too.
    if("STANDINS" IN_LIST ARG_MAIN)
      foreach(standin plandora-erp-standin plandora-sync-standin plandora-assistant-engine zef-wizard)
        if(TARGET ${standin})
          add_dependencies(${name} ${standin})
        endif()
      endforeach()
    endif()
  elseif(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # Discovery runs after the build (CMake 3.25's pre-test mode overwrites its own include file).
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 30
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PLANDORA_SOURCE_DIR=${PROJECT_SOURCE_DIR};PLANDORA_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# plandora_record_links(<file> <source dirs...>)
# Writes what the layering check (scripts/check-layering.sh) compares with its table: the
# source folders in the order they were added ("dirs ...") and, for every library of those
# folders and their subfolders, the libraries it links ("target <name> <links...>").
function(plandora_record_links file)
  set(added "")
  set(record "")
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      list(APPEND added ${dir})
      _plandora_record_dir_links(${PROJECT_SOURCE_DIR}/${dir} record)
    endif()
  endforeach()
  list(JOIN added " " dirs)
  file(WRITE ${file} "dirs ${dirs}\n${record}")
endfunction()

function(_plandora_record_dir_links dir out)
  set(record "${${out}}")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(libs ${target} INTERFACE_LINK_LIBRARIES)
    elseif(type MATCHES "LIBRARY$")
      get_target_property(libs ${target} LINK_LIBRARIES)
    else()
      continue()
    endif()
    if(NOT libs)
      set(libs "")
    endif()
    list(JOIN libs " " libs)
    string(APPEND record "target ${target} ${libs}\n")
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _plandora_record_dir_links(${sub} record)
  endforeach()
  set(${out} "${record}" PARENT_SCOPE)
endfunction()

# --- Precompiled headers --------------------------------------------------------------------
# Most files include the same standard, Qt and GoogleTest headers, and parsing them is most of
# a compile. Each is compiled once into one of four shared precompiled headers, which every
# other target reuses (REUSE_FROM) by what it links: the Qt-free layers get the standard
# headers alone (so model/ and db/ still see no Qt), Qt users get Qt's too, and test
# programs also get GoogleTest's (built, like the test code, with PLANDORA_TEST_CODE_OPTIONS).
# A target reusing a header must be compiled with the same options as its owner
# (optimisation, position-independent code, sanitizers) and define at least the macros it
# was built with, which is why the split follows Qt: Qt's targets add -fPIC and their
# QT_*_LIB macros to everything that links them.
set(PLANDORA_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <ctime> <exception> <filesystem> <fstream> <functional> <map> <memory> <mutex> <optional>
  <set> <sstream> <stdexcept> <string> <string_view> <thread> <unordered_map> <utility>
  <vector>)
set(PLANDORA_PCH_QT
  <QAbstractButton> <QAbstractItemView> <QAction> <QApplication> <QClipboard> <QColor>
  <QComboBox> <QCoreApplication> <QDialog> <QElapsedTimer> <QEvent> <QFont> <QFontMetrics>
  <QHeaderView> <QLabel> <QLineEdit> <QListWidget> <QMainWindow> <QMenu> <QMouseEvent>
  <QObject> <QPainter> <QPixmap> <QPoint> <QPointer> <QPushButton> <QRect> <QScrollBar>
  <QString> <QTimer> <QToolBar> <QWidget>)
# Not QtTest: its headers depend on macros that differ between test programs.
set(PLANDORA_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# plandora_add_precompiled_headers()
# Creates the shared precompiled-header targets (after Qt and GoogleTest are found).
function(plandora_add_precompiled_headers)
  set(unit ${PROJECT_BINARY_DIR}/pch/precompiled_headers.cpp)
  if(NOT EXISTS ${unit})
    file(WRITE ${unit} "// The shared precompiled headers are compiled with this empty file.\n")
  endif()
  set(variants std qt)
  if(TARGET GTest::gtest)
    list(APPEND variants test test_qt)
  endif()
  foreach(variant IN LISTS variants)
    set(target plandora_pch_${variant})
    add_library(${target} STATIC ${unit})
    set(headers ${PLANDORA_PCH_STD})
    if(variant MATCHES "qt$")
      # Qt Widgets alone: GCC uses a precompiled header only where every macro it was built
      # with is defined alike, so it gets no more than its users have in common.
      target_link_libraries(${target} PRIVATE Qt6::Widgets)
      list(APPEND headers ${PLANDORA_PCH_QT})
    endif()
    if(variant MATCHES "^test")
      target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock)
      target_compile_options(${target} PRIVATE ${PLANDORA_TEST_CODE_OPTIONS})
      list(APPEND headers ${PLANDORA_PCH_TEST})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      # Without its build time inside, the header compiles to the same bytes every time, so
      # ccache can reuse the files built on it.
      target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
      # The templates the headers use are instantiated once, in the header, instead of at
      # the end of every file that includes it (most of a short file's compile otherwise).
      target_compile_options(${target} PRIVATE -fpch-instantiate-templates)
    endif()
  endforeach()
endfunction()

# plandora_use_precompiled_headers(<dirs...>)
# Lets every compiled target under the given source folders reuse the shared precompiled
# header that fits what it links. Called once, after all targets exist.
function(plandora_use_precompiled_headers)
  foreach(dir IN LISTS ARGN)
    _plandora_dir_targets(${dir} targets)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
         OR target MATCHES "^plandora_pch_")
        continue()
      endif()
      get_target_property(own ${target} PRECOMPILE_HEADERS)
      get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
      if(own OR reused)
        continue()
      endif()
      _plandora_links(${target} links)
      set(variant std)
      if(links MATCHES "(^|;)Qt6::Widgets(;|$)")
        set(variant qt)
      elseif(links MATCHES "(^|;)Qt6::")
        # Built with other options than either header (Qt adds -fPIC) and without Widgets.
        continue()
      endif()
      # Test code (everything under tests/ that links GoogleTest) shares the test programs'
      # options with their headers; a benchmark that links a test fixture and an optimized
      # test program keep their own, and the header without GoogleTest.
      get_target_property(source_dir ${target} SOURCE_DIR)
      string(FIND "${source_dir}/" "${PROJECT_SOURCE_DIR}/tests/" under_tests)
      get_target_property(optimized ${target} PLANDORA_OPTIMIZED_TEST)
      if(links MATCHES "(^|;)GTest::" AND TARGET plandora_pch_test AND under_tests EQUAL 0 AND NOT optimized)
        if(variant STREQUAL "qt")
          set(variant test_qt)
        else()
          set(variant test)
        endif()
        target_compile_options(${target} PRIVATE ${PLANDORA_TEST_CODE_OPTIONS})
      endif()
      target_precompile_headers(${target} REUSE_FROM plandora_pch_${variant})
    endforeach()
  endforeach()
endfunction()

# The targets defined in a source folder and all folders below it.
function(_plandora_dir_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _plandora_dir_targets(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Everything a target links, directly or through the libraries it links (targets only).
function(_plandora_links target out)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    get_target_property(imported ${current} IMPORTED)
    set(libs "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT imported)
      get_target_property(libs ${current} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS libs interface)
      # Skip the markers of links made from another folder, and generator expressions.
      if(lib AND NOT lib MATCHES "^::@" AND NOT lib MATCHES "^\\$<" AND NOT lib MATCHES "-NOTFOUND$")
        list(APPEND pending ${lib})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()
