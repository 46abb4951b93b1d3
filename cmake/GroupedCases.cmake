# Read by ctest: one test per group of a table's cases, the group's cases run in one process.
# A case named Suite.Test/Group_Kind_N belongs to Suite.Test/Group. Each case still gets a
# fresh fixture; what the process pays once (loading, the pictures and sounds a scene makes
# the first time) is then paid once a group instead of once a case.
# Set by the including file: GROUPED_BINARY, GROUPED_SUITE, GROUPED_DIR.
execute_process(COMMAND "${GROUPED_BINARY}" --gtest_list_tests "--gtest_filter=${GROUPED_SUITE}.*"
  OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  # The listing fails the same way when run as a test, with its output shown.
  add_test("${GROUPED_SUITE}.listing" "${GROUPED_BINARY}" --gtest_list_tests
    "--gtest_filter=${GROUPED_SUITE}.*")
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(groups "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
    set(name "${suite}.${CMAKE_MATCH_1}")
    string(REGEX REPLACE "_[A-Za-z]+_[0-9]+$" "" group "${name}")
    string(MAKE_C_IDENTIFIER "${group}" key)
    if(NOT DEFINED "cases_${key}")
      list(APPEND groups "${group}")
    endif()
    # gtest's filter separates patterns with ':'; a case name never holds one.
    string(APPEND "cases_${key}" ":${name}")
  endif()
endforeach()
foreach(group IN LISTS groups)
  string(MAKE_C_IDENTIFIER "${group}" key)
  string(SUBSTRING "${cases_${key}}" 1 -1 filter)
  add_test("${group}" "${GROUPED_BINARY}" "--gtest_filter=${filter}")
  set_tests_properties("${group}" PROPERTIES WORKING_DIRECTORY "${GROUPED_DIR}"
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endforeach()
