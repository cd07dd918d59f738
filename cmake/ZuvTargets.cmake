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

# zuv_add_test_suite(<target> DIRS <dir>... LIBS <lib>... [WEB_ENGINE_TESTS <gtest filter>])
# One GoogleTest program per test folder and its subfolders; ctest sees every
# test case, labelled with the program's name. WEB_ENGINE_TESTS names the cases
# that run the web engine.
function(zuv_add_test_suite target)
  cmake_parse_arguments(ARG "" "WEB_ENGINE_TESTS" "DIRS;LIBS" ${ARGN})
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
  # A parameterised case is named by its name generator (or index), never by a
  # dump of its parameter's bytes, which would pad every line of ctest's output.
  # One value per property: the discovery script splits every list it is given.
  set(properties ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ${target})
  if(NOT ARG_WEB_ENGINE_TESTS)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${properties})
    return()
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_FILTER "-${ARG_WEB_ENGINE_TESTS}" PROPERTIES ${properties})
  # QtWebEngineCore itself deletes some objects through a pointer to another
  # type; AddressSanitizer's check for that stays on everywhere else.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_FILTER "${ARG_WEB_ENGINE_TESTS}" PROPERTIES ${properties}
    ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0")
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
    # Code that tunes the allocator looks for it.
    target_compile_definitions(${target} PRIVATE ZUV_FAST_ALLOCATOR=1)
  endforeach()
endfunction()
