# Runs cmake/check_file_local_names.cmake over a made-up target of two sources (cmake/file_local_names_cases/)
# and fails unless it reports exactly the names the two define for themselves: a macro, functions, a test, an
# alias of another type and a variable of an anonymous namespace, a static, a constant and a class; and not an
# alias of the same type, class members, members defined out of their class, or a named namespace's functions.
# cmake -DROOT=<checkout> -DWORK=<scratch directory> -P cmake/check_file_local_names_cases.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DROOT=<checkout> -DWORK=<scratch directory> -P check_file_local_names_cases.cmake")
endif()

set(expected SHARED_MACRO Helper OtherAlias Suite_Case_Test kTable counter kLimit TLocal)
set(checkout ${WORK}/file_local_names_case)
file(REMOVE_RECURSE ${checkout})
foreach(source first second)
  configure_file(${ROOT}/cmake/file_local_names_cases/${source}.cpp.in ${checkout}/${source}.cpp COPYONLY)
endforeach()
file(WRITE ${checkout}/lists/made_up.txt "first.cpp\nsecond.cpp\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${checkout} -DLISTS=${checkout}/lists
                        -P ${ROOT}/cmake/check_file_local_names.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
file(REMOVE_RECURSE ${checkout})
string(REGEX MATCHALL "made_up: [A-Za-z0-9_]+ in" reports "${err}")
list(TRANSFORM reports REPLACE "made_up: ([A-Za-z0-9_]+) in" "\\1")
list(SORT reports)
list(SORT expected)
if(result EQUAL 0 OR NOT reports STREQUAL expected)
  list(JOIN expected " " want)
  list(JOIN reports " " got)
  message(FATAL_ERROR "file_local_names cases: expected the names ${want}, reported ${got}:\n${out}${err}")
endif()
list(LENGTH expected count)
message(STATUS "file_local_names: the ${count} names expected reported, the rest passed")
