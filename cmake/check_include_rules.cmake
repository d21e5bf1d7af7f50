# Holds what the string grid's layer order (cmake/include_order.txt, test include_order) does not say, at file
# level (run by the test command as the test include_rules; cmake -DROOT=<checkout> -P
# cmake/check_include_rules.cmake):
#  - no grid header includes the component's header ui/grid/string_grid.h (a header of the grid is included by
#    that header or stands beside it);
#  - a part's own header is included only where its part may be reached from;
#  - a part's fields are named only by the part's own members: no file names one through the grid's pointer
#    to the part or its accessor, and no part declares the grid (or anything else) its friend;
#  - the grid's own fields (and its pointers to the parts) are named only by the grid's members: no part,
#    friend or helper names one through a reference to the grid (q.x_, grid->x_, Grid->x_, ...);
#  - a field of the grid that one concern owns is named only in that concern's folder (and the root's sources);
#    the grid's members elsewhere ask through its getters and named steps.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT (the checkout) not set")
endif()

set(failures "")

# Each part's header, and the folders whose files may include it (tests may include any). The root's sources
# (the grid's construction and destruction) make the parts and may include every part's header.
set(part_headers "ui/grid/view/grid_painter.h" "ui/grid/model/grid_row_col_map.h" "ui/grid/edit/grid_editing.h"
    "ui/grid/input/grid_input.h" "ui/grid/io/grid_exchange.h" "ui/grid/model/grid_model.h")
set(part_includers_ui/grid/view/grid_painter.h "view")
# The index maps: the model's column operations, and the column move of the input side (the hidden columns'
# table moves with the column).
set(part_includers_ui/grid/model/grid_row_col_map.h "model" "input")
# The edit part: its own files, and the input side's steps that open, fill and end editors.
set(part_includers_ui/grid/edit/grid_editing.h "edit" "input")
set(part_includers_ui/grid/input/grid_input.h "input")
# The exchange part: its own files, and the window's creation and destruction (the drop target's registration).
set(part_includers_ui/grid/io/grid_exchange.h "io" "input")
set(part_includers_ui/grid/model/grid_model.h "model")

# A part's state is its own: no file names one of its fields (lower case, ending in _) through the grid's
# pointer to the part or its accessor, but asks through the part's operations; and no part makes the grid or
# another class its friend, so that the compiler holds the same.
set(part_pointers "painter_->|Painter\\(\\)\\." "rowColMap_->" "edit_->|EditPart\\(\\)\\." "input_->|Input\\(\\)\\."
    "exchange_->" "model_->")
set(part_folders "view" "model" "edit" "input" "io" "model")

# The grid's fields that one concern owns, and the folder of that concern.
set(owned_fields "selectionHidden_" "internalMove_" "largestRowCount_" "rowsPlacedByCaller_" "hiddenRows_"
    "lookupText_" "lookupTicks_" "controlList_" "searchPanel_" "footerPanel_" "floatingFooter_" "updateCount_")
set(owned_by_selectionHidden_ "model")  # the navigation's hidden selection
set(owned_by_internalMove_ "model")  # the grid's own moves of the current cell
set(owned_by_largestRowCount_ "model")  # the row count's writer
set(owned_by_rowsPlacedByCaller_ "model")
set(owned_by_hiddenRows_ "model")  # the hidden-row store
set(owned_by_lookupText_ "edit")  # the typing's incremental search
set(owned_by_lookupTicks_ "edit")
set(owned_by_controlList_ "edit")  # the cell controls and their editors
set(owned_by_searchPanel_ "view")  # the search footer
set(owned_by_footerPanel_ "view")  # the floating footer
set(owned_by_floatingFooter_ "view")
set(owned_by_updateCount_ "input")  # the update lock

# The names the parts, friends and helpers give the grid they work for.
set(grid_references "q|grid|grid_|Grid|owner_|Owner")

# Adds message to the failures when a line of the file matches the expression.
macro(fail_on_line file expression message)
  file(STRINGS ${ROOT}/${file} matching_lines REGEX "${expression}")
  if(matching_lines)
    list(APPEND failures "${message}")
  endif()
endmacro()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp)
list(LENGTH part_pointers part_count)
math(EXPR part_last "${part_count} - 1")
foreach(file ${files})
  file(STRINGS ${ROOT}/${file} through_grid
       REGEX "(^|[^A-Za-z0-9_])(${grid_references})(\\.|->)[a-z][A-Za-z0-9]*_([^A-Za-z0-9_(]|$)")
  if(through_grid)
    list(GET through_grid 0 first)
    string(STRIP "${first}" first)
    list(APPEND failures "${file} names a field of the grid through a reference to it (ask the grid): ${first}")
  endif()
  if(file MATCHES "^ui/grid/([a-z]+)/")
    set(folder_of_file ${CMAKE_MATCH_1})
    foreach(field ${owned_fields})
      if(NOT folder_of_file STREQUAL owned_by_${field})
        fail_on_line(${file} "(^|[^A-Za-z0-9_])${field}([^A-Za-z0-9_]|$)"
                     "${file} names the grid's ${field}, which ${owned_by_${field}}/ owns (ask the grid)")
      endif()
    endforeach()
  endif()
  if(file MATCHES "^ui/grid/")
    foreach(i RANGE ${part_last})
      list(GET part_pointers ${i} pointer)
      list(GET part_folders ${i} folder)
      fail_on_line(${file} "(${pointer})[a-z][A-Za-z0-9]*_([^A-Za-z0-9_(]|$)"
                   "${file} names a field of the ${folder}/ part through the grid's pointer to it")
    endforeach()
  endif()
  if(file IN_LIST part_headers)
    fail_on_line(${file} "^[ \t]*friend[ \t]+(class|struct)" "${file} is a part's header and declares a friend")
  endif()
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
