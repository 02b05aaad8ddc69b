# The developer console's PIN default is public: a Release build must be given a PIN of its own
# (-DDEVCONSOLE_PIN=d;d;d;d). Included by this folder's CMakeLists.txt; also runs as a script for its
# tests: cmake -DCMAKE_BUILD_TYPE=Release -DDEVCONSOLE_PIN=d,d,d,d -P DevConsolePinCheck.cmake.
set(DEVCONSOLE_PUBLIC_PIN "6;0;8;2")

function(devconsole_check_release_pin build_type pin)
  if(build_type MATCHES "^(Release|MinSizeRel)$" AND pin STREQUAL DEVCONSOLE_PUBLIC_PIN)
    message(FATAL_ERROR
      "A ${build_type} build needs a developer-console PIN of its own: the default is public. Configure "
      "with -DDEVCONSOLE_PIN=d;d;d;d (scripts/run.sh gives its build a random one).")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "," ";" pin "${DEVCONSOLE_PIN}")
  devconsole_check_release_pin("${CMAKE_BUILD_TYPE}" "${pin}")
endif()
