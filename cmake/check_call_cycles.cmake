# Holds the files that implement the member groups of one class free of call cycles (run by the test command
# as the test board_call_cycles; cmake -DROOT=<checkout> -DCLASS=<class> -DFILES=<glob> -P
# check_call_cycles.cmake): each file of FILES (a glob from the checkout's root) is a node, and a call in one
# file of a member of CLASS that another file defines (<CLASS>::<member>( there) an edge. Fails on every set of
# files that call each other, directly or through others, and names for each call between two of them one
# member. A call is a member's name followed by "(" outside a comment; a name that another class shares counts
# too, so the check errs on the side of a cycle.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/source_graph.cmake)
if(NOT ROOT OR NOT CLASS OR NOT FILES)
  message(FATAL_ERROR "usage: cmake -DROOT=<checkout> -DCLASS=<class> -DFILES=<glob> -P check_call_cycles.cmake")
endif()

file(GLOB files RELATIVE ${ROOT} ${ROOT}/${FILES})
list(LENGTH files file_count)
if(file_count LESS 2)
  message(FATAL_ERROR "fewer than two files match ${ROOT}/${FILES}")
endif()

# The members each file defines, and each file's text without comments.
set(members "")
foreach(file IN LISTS files)
  file(READ ${ROOT}/${file} text)
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  set(text_${file} "${text}")
  string(REGEX MATCHALL "${CLASS}::~?[A-Za-z_][A-Za-z0-9_]*[ \t]*\\(" definitions "${text}")
  foreach(definition IN LISTS definitions)
    string(REGEX REPLACE "^${CLASS}::(~?[A-Za-z_][A-Za-z0-9_]*).*$" "\\1" member "${definition}")
    if(NOT member IN_LIST members)
      list(APPEND members ${member})
      set(file_of_${member} ${file})
    endif()
  endforeach()
endforeach()

foreach(file IN LISTS files)
  set(edges_${file} "")
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*[ \t]*\\(" calls "${text_${file}}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "[ \t]*\\($" "" name "${call}")
    if(NOT name IN_LIST members)
      continue()
    endif()
    set(to ${file_of_${name}})
    if(to STREQUAL file OR to IN_LIST edges_${file})
      continue()
    endif()
    list(APPEND edges_${file} ${to})
    set(edges_example_${file}_${to} "${file} calls ${name} of ${to}")
  endforeach()
endforeach()

reach(edges_ files)
cycle_lines(failures edges_ "files that call each other")
if(failures)
  list(LENGTH edges_cycles count)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "call cycles among ${FILES}: ${count}:\n  ${text}")
endif()
list(LENGTH members member_count)
message(STATUS "call cycles: none among ${file_count} files of ${CLASS} (${member_count} members)")
