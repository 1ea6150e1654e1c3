# Shared build settings: every target of ours goes through these helpers so
# warnings and sanitizers are the same everywhere.

set(DWELLORY_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false -Wrestrict positives on plain string concatenation.
  list(APPEND DWELLORY_WARNINGS -Wno-restrict)
endif()
set(DWELLORY_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

function(dwellory_target_settings target)
  target_compile_options(${target} PRIVATE ${DWELLORY_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(DWELLORY_SANITIZE)
    target_compile_options(${target} PRIVATE ${DWELLORY_SANITIZER_FLAGS})
    target_link_options(${target} PUBLIC ${DWELLORY_SANITIZER_FLAGS})
  endif()
  if(DWELLORY_DEVELOPMENT)
    target_compile_definitions(${target} PUBLIC DWELLORY_DEVELOPMENT=1)
  endif()
endfunction()

# dwellory_library(name SOURCES a.cpp b.cpp LIBS dep1 dep2)
function(dwellory_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  dwellory_target_settings(${name})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# dwellory_test(name SOURCES a.cpp LIBS dep1) builds a GoogleTest binary and
# registers every test in it with ctest.
find_package(GTest QUIET)
function(dwellory_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  dwellory_target_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "DWELLORY_RESOURCES=${PROJECT_SOURCE_DIR}/resources;ASAN_OPTIONS=detect_leaks=1")
endfunction()

# dwellory_subsystem(name LIBS dep1 dep2) builds every .cpp under the calling
# folder into the library `name`, except in subfolders that have a
# CMakeLists.txt of their own: those are built as their own libraries (added
# here) and linked into `name`. A subsystem without sources yet is an
# interface library, so its headers and links still hold.
function(dwellory_subsystem name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  set(root ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE sub_lists CONFIGURE_DEPENDS ${root}/*/CMakeLists.txt)
  set(sub_dirs)
  foreach(list ${sub_lists})
    get_filename_component(dir ${list} DIRECTORY)
    list(APPEND sub_dirs ${dir})
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp)
  foreach(dir ${sub_dirs})
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  if(sources)
    dwellory_library(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    set(scope INTERFACE)
  endif()
  # Only the outermost folders with a list of their own; they add the ones
  # inside them.
  foreach(dir ${sub_dirs})
    set(nested FALSE)
    foreach(other ${sub_dirs})
      if(NOT other STREQUAL dir AND dir MATCHES "^${other}/")
        set(nested TRUE)
      endif()
    endforeach()
    if(nested)
      continue()
    endif()
    add_subdirectory(${dir})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type MATCHES "LIBRARY$")
        target_link_libraries(${name} ${scope} ${target})
      endif()
    endforeach()
  endforeach()
endfunction()
