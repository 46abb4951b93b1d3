# Read by ctest: tests that each run a group of cases in one process. Each case still gets
# a fresh fixture; what a process pays once (the start, the pictures and sounds a scene makes
# the first time) is then paid once a group instead of once a case.
# Set by the including file:
#   GROUPED_BINARY  the test program
#   GROUPED_FILTER  which cases (a gtest filter)
#   GROUPED_BY      "suite": one test per suite (Suite.*); "table": one per group of a table's
#                   cases, a case Suite.Test/Group_Kind_N belonging to Suite.Test/Group
#   GROUPED_TABLES  in "suite" mode, suites whose cases are grouped as in "table" mode
#   GROUPED_DIR     where the tests run
cmake_policy(VERSION 3.22)
execute_process(COMMAND "${GROUPED_BINARY}" --gtest_list_tests "--gtest_filter=${GROUPED_FILTER}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  # The listing fails the same way when run as a test, with its output shown.
  add_test("TestListing" "${GROUPED_BINARY}" --gtest_list_tests "--gtest_filter=${GROUPED_FILTER}")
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
    if(GROUPED_BY STREQUAL "suite" AND NOT suite IN_LIST GROUPED_TABLES)
      set(group "${suite}")
    else()
      string(REGEX REPLACE "_[A-Za-z]+_[0-9]+$" "" group "${name}")
    endif()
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
  # No skip pattern: one skipped case must not hide the group's failures. The group passes
  # when every case passed or was skipped, as the test program's status says.
  set_tests_properties("${group}" PROPERTIES WORKING_DIRECTORY "${GROUPED_DIR}")
endforeach()
