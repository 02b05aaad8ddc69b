# One static library per source folder (its .cpp files, not those of sub-folders), plus one
# GoogleTest program built from the mirrored folder under tests/, which links the shared test helpers
# of tests/common/ (test_common).
#
#   folder_library(NAME functional DEPS support engine_core)
#
# Sources are globbed so that adding a file needs no CMake edit. A folder that holds more than one
# library names the files of each but its last one, so that every library holds one concept:
#
#   folder_library(NAME utils_log SOURCES Log.cpp Log.hpp LogT.hpp DEPS support
#                  TEST_SOURCES LogTests.cpp)
#   folder_library(NAME utils DEPS utils_log ...)
#
# SOURCES name files of the folder and TEST_SOURCES files of its mirror under tests/; a library
# without SOURCES, which must come last in its folder, takes every file the others did not name.
function(folder_library)
  cmake_parse_arguments(LIB "" "NAME" "DEPS;TEST_DEPS;SOURCES;TEST_SOURCES" ${ARGN})
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(test_dir "${CMAKE_SOURCE_DIR}/tests/${rel}")
  get_property(globbing_library DIRECTORY PROPERTY PLAYHOUSE_GLOBBING_LIBRARY)
  if(globbing_library)
    message(FATAL_ERROR "${LIB_NAME}: ${globbing_library} already took the remaining files of ${rel}; "
                        "libraries with SOURCES come before it")
  endif()
  if(LIB_SOURCES)
    list(TRANSFORM LIB_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE files)
    list(TRANSFORM LIB_TEST_SOURCES PREPEND "${test_dir}/" OUTPUT_VARIABLE tests)
    foreach(file IN LISTS files tests)
      if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${LIB_NAME}: no file ${file}")
      endif()
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY PLAYHOUSE_NAMED_FILES ${files} ${tests})
  elseif(LIB_TEST_SOURCES)
    message(FATAL_ERROR "${LIB_NAME}: TEST_SOURCES go with SOURCES")
  else()
    file(GLOB files CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.hpp")
    file(GLOB tests CONFIGURE_DEPENDS "${test_dir}/*.cpp")
    get_property(named DIRECTORY PROPERTY PLAYHOUSE_NAMED_FILES)
    if(named)
      list(REMOVE_ITEM files ${named})
      list(REMOVE_ITEM tests ${named})
    endif()
    set_property(DIRECTORY PROPERTY PLAYHOUSE_GLOBBING_LIBRARY ${LIB_NAME})
  endif()

  set(sources ${files})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    list(APPEND files "${CMAKE_SOURCE_DIR}/cmake/Empty.cpp")
  endif()
  add_library(${LIB_NAME} STATIC ${files})
  target_include_directories(${LIB_NAME} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${LIB_NAME} PUBLIC ${LIB_DEPS})
  set_property(GLOBAL APPEND PROPERTY PLAYHOUSE_LIBRARIES ${LIB_NAME})

  if(BUILD_TESTING AND tests)
    add_executable(${LIB_NAME}_tests ${tests})
    target_link_libraries(${LIB_NAME}_tests PRIVATE ${LIB_NAME} ${LIB_TEST_DEPS} test_common GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${LIB_NAME}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "${LIB_NAME}." WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
  endif()
endfunction()
