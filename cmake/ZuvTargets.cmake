# Helpers that keep the per-folder CMake files one line per target.

# zuv_add_layer(<target> DIRS <dir>... LIBS <lib>... [EXCLUDE <regex>])
# One static library per layer, built from every .cpp under the given folders
# (but those whose path matches EXCLUDE, which a module of their own builds).
function(zuv_add_layer target)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    # Nothing compiled in this layer yet: its headers and dependencies only.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# zuv_add_test_suite(<target> DIRS <dir>... LIBS <lib>...)
# One GoogleTest program per test folder and its subfolders; ctest sees every test case.
function(zuv_add_test_suite target)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZUV_TEST_PYTHON=/usr/bin/python3")
endfunction()

# zuv_use_fast_allocator(<target>...)
# Programs that show view trees link mimalloc: a render frees and makes tens of
# thousands of small nodes, and glibc's bins spend a third of that time
# merging chunks. Sanitizer builds keep their own allocator.
function(zuv_use_fast_allocator)
  if(NOT ZUV_FAST_ALLOCATOR)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    # Kept as a needed library although nothing calls it by name: it replaces malloc.
    target_link_libraries(${target} PRIVATE -Wl,--push-state,--no-as-needed mimalloc
      -Wl,--pop-state)
  endforeach()
endfunction()
