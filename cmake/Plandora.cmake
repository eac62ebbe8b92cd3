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

# plandora_test(<name> [OWN_MAIN] [DEPS <targets...>])
# One GoogleTest program per test folder, from the folder's .cpp files.
# OWN_MAIN: the folder brings its own main() (for example one that creates a QApplication;
# such a main() must default QT_QPA_PLATFORM to "offscreen", since the test list is read
# by running the program right after it is built).
# Tests run with the offscreen Qt platform and a pinned time zone unless a test says otherwise.
function(plandora_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(NOT ARG_OWN_MAIN)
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
