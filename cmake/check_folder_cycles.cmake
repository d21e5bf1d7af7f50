# Measures include cycles between folders, whatever order include_order.txt writes down (run by the test
# command as the test folder_cycles): every second-level folder of the top folders TOPS (framework/rtl,
# sim/bank, ...) is a node, the files lying in a top folder itself another (sim/), and a quoted include from a
# file of one node of another an edge. Fails on every set of folders that include each other, directly or
# through others, and names for each include between two of them one file that makes it. Folders named in
# LEAVE_OUT, and their includes either way, are not measured.
# Usage: cmake -DROOT=<checkout> [-DTOPS=framework;ui] [-DLEAVE_OUT=<folders>] [-DSPLIT=ui/grid]
#        -P check_folder_cycles.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/source_graph.cmake)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<checkout> [-DTOPS=<top folders>] [-DLEAVE_OUT=<folders>] "
                      "[-DSPLIT=<folders>] -P check_folder_cycles.cmake")
endif()
if(NOT TOPS)
  set(TOPS framework ui boardapi components controller sim)
endif()

# folder_of(<result> <path>): the node of a path from the checkout's root: <top>/<folder>, or <top>/ for the
# files of a top folder itself. A folder named in SPLIT is measured by its own folders instead
# (<top>/<folder>/<sub>), its own headers being one node (<top>/<folder>/*.h) and its own sources another
# (<top>/<folder>/*.cpp): the string grid's facade header stands below the grid's folders, the sources that
# construct it above them.
function(folder_of result path)
  foreach(split IN LISTS SPLIT)
    if(path MATCHES "^${split}/([^/]+)/")
      set(${result} ${split}/${CMAKE_MATCH_1} PARENT_SCOPE)
      return()
    elseif(path MATCHES "^${split}/[^/]+\\.h$")
      set(${result} ${split}/*.h PARENT_SCOPE)
      return()
    elseif(path MATCHES "^${split}/[^/]+$")
      set(${result} ${split}/*.cpp PARENT_SCOPE)
      return()
    endif()
  endforeach()
  if(path MATCHES "^([^/]+/[^/]+)/")
    set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    string(REGEX REPLACE "/.*$" "/" top "${path}")
    set(${result} ${top} PARENT_SCOPE)
  endif()
endfunction()

set(folders "")
set(file_count 0)
foreach(top IN LISTS TOPS)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp)
  if(NOT files)
    message(FATAL_ERROR "no sources under ${ROOT}/${top}")
  endif()
  foreach(file IN LISTS files)
    folder_of(from ${file})
    if(from IN_LIST LEAVE_OUT)
      continue()
    endif()
    math(EXPR file_count "${file_count} + 1")
    if(NOT from IN_LIST folders)
      list(APPEND folders ${from})
      set(edges_${from} "")
    endif()
    quoted_includes(includes ${ROOT} ${file})
    foreach(included IN LISTS includes)
      folder_of(to ${included})
      string(REGEX REPLACE "/.*$" "" to_top "${to}")
      if(to STREQUAL from OR to IN_LIST LEAVE_OUT OR NOT to_top IN_LIST TOPS)
        continue()
      endif()
      if(NOT to IN_LIST edges_${from})
        list(APPEND edges_${from} ${to})
        set(edges_example_${from}_${to} "${file} -> ${included}")
      endif()
    endforeach()
  endforeach()
endforeach()

reach(edges_ folders)
cycle_lines(failures edges_ "folders that include each other")
if(failures)
  list(LENGTH edges_cycles count)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "folder cycles: ${count}:\n  ${text}")
endif()
list(LENGTH folders folder_count)
message(STATUS "folder cycles: none among ${folder_count} folders (${file_count} sources)")
