# Holds what the string grid's layer order (cmake/include_order.txt, test include_order) does not say, at file
# level (run by the test command as the test include_rules; cmake -DROOT=<checkout> -P
# cmake/check_include_rules.cmake):
#  - no grid header includes the component's header ui/grid/string_grid.h (a header of the grid is included by
#    that header or stands beside it);
#  - a part's own header is included only where its part may be reached from.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT (the checkout) not set")
endif()

set(failures "")

# Each part's header, and the folders whose files may include it (tests may include any).
set(part_headers "ui/grid/view/grid_painter.h" "ui/grid/model/grid_row_col_map.h" "ui/grid/edit/grid_editing.h"
    "ui/grid/input/grid_input.h" "ui/grid/io/grid_exchange.h" "ui/grid/model/grid_model.h")
set(part_includers_ui/grid/view/grid_painter.h "view")
set(part_includers_ui/grid/model/grid_row_col_map.h "model" "view" "edit" "input" "io")
set(part_includers_ui/grid/edit/grid_editing.h "edit" "input")
set(part_includers_ui/grid/input/grid_input.h "input")
# The exchange part: its own files, the grid's construction and destruction, its window's creation and
# destruction (the drop target's registration) and the column layout store.
set(part_includers_ui/grid/io/grid_exchange.h "io" "model" "input")
# The model part: its own files, and the sizing, footer, query and window files that left model/ for the
# folders of their concern and still reach the model's state.
set(part_includers_ui/grid/model/grid_model.h "model" "view" "io" "input")

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp)
foreach(file ${files})
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"ui/")
  if(NOT includes)
    continue()
  endif()
  set(from_folder "")
  if(file MATCHES "^ui/grid/([a-z]+)/")
    set(from_folder ${CMAKE_MATCH_1})
  endif()
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
    if(NOT header MATCHES "^ui/grid/")
      continue()
    endif()
    if(header STREQUAL "ui/grid/string_grid.h" AND file MATCHES "^ui/grid/.*\\.h$")
      list(APPEND failures "${file} is a grid header and includes the component's header ${header}")
    endif()
    if(header IN_LIST part_headers AND NOT from_folder STREQUAL "")
      if(NOT from_folder IN_LIST part_includers_${header})
        list(APPEND failures "${file} includes the part header ${header}, which ${from_folder}/ may not reach")
      endif()
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "include rules broken:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "include rules hold over ${count} files of ui/")
