# One static library per source folder (its .cpp files, not those of sub-folders), plus one
# GoogleTest program built from the mirrored folder under tests/.
#
#   folder_library(NAME functional DEPS support engine_core)
#
# Sources are globbed so that adding a file needs no CMake edit.
function(folder_library)
  cmake_parse_arguments(LIB "" "NAME" "DEPS;TEST_DEPS" ${ARGN})
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.hpp")
  if(NOT sources)
    set(sources "${CMAKE_SOURCE_DIR}/cmake/Empty.cpp")
  endif()
  add_library(${LIB_NAME} STATIC ${sources} ${headers})
  target_include_directories(${LIB_NAME} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${LIB_NAME} PUBLIC ${LIB_DEPS})
  set_property(GLOBAL APPEND PROPERTY PLAYHOUSE_LIBRARIES ${LIB_NAME})

  set(test_dir "${CMAKE_SOURCE_DIR}/tests/${rel}")
  file(GLOB tests CONFIGURE_DEPENDS "${test_dir}/*.cpp")
  if(BUILD_TESTING AND tests)
    add_executable(${LIB_NAME}_tests ${tests})
    target_link_libraries(${LIB_NAME}_tests PRIVATE ${LIB_NAME} ${LIB_TEST_DEPS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${LIB_NAME}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "${LIB_NAME}." WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
  endif()
endfunction()
