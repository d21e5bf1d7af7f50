# Holds the include directions inside the string grid at file level (run by the test command as the test
# include_rules; cmake -DROOT=<checkout> -P cmake/check_include_rules.cmake); the order of the UI libraries and of
# the drop-down folders is held by include_order (cmake/include_order.txt):
#  - no grid header includes the component's header model/string_grid.h, and that header includes no header of
#    view/, edit/, input/ or io/ but their event types (*_events.h); a part's own header is included only
#    where its part may be reached from; and the concern folders include one another's headers only along the
#    allowed directions, model <- view, model <- edit, model/edit <- input, model <- io (settings/ and the
#    event-type headers *_events.h are the public face and free to all). The few crossings the later parts take
#    out are listed below, each with its reason; a listed crossing that no longer occurs fails too, so the list
#    only shrinks.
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
set(part_includers_ui/grid/model/grid_model.h "model")

# The folders a concern folder's files may include headers of, besides its own, model/ and settings/.
set(allowed_view "")
set(allowed_edit "")
set(allowed_input "edit")
set(allowed_io "")

# Crossings left for the later parts, as <including file>|<included header>.
set(known_crossings
    # The hidden rich-text renderer that paints RTF cells is an editor class made by the edit side.
    "ui/grid/view/cell_text_layout.cpp|ui/grid/edit/vx_rich_edit.h"
    "ui/grid/view/grid_notify.cpp|ui/grid/edit/vx_rich_edit.h"
    "ui/grid/view/rich_text_cell.cpp|ui/grid/edit/vx_rich_edit.h"
    "ui/grid/io/clipboard_copy.cpp|ui/grid/edit/vx_rich_edit.h"
    # The grid's free notification forgets the edit link and the cell checker it references.
    "ui/grid/view/grid_notification.cpp|ui/grid/edit/cell_checker.h"
    "ui/grid/view/grid_notification.cpp|ui/grid/edit/edit_link.h"
    # The mouse starts and ends OLE drags and enhanced moves through the exchange's objects.
    "ui/grid/input/grid_enhanced_move.cpp|ui/grid/io/arrow_window.h"
    "ui/grid/input/grid_enhanced_move.cpp|ui/grid/io/drag_drop_settings.h"
    "ui/grid/input/grid_enhanced_move.cpp|ui/grid/io/header_drag_button.h"
    "ui/grid/input/grid_mouse_cell_kinds.cpp|ui/grid/io/drag_drop_settings.h"
    "ui/grid/input/grid_mouse_move.cpp|ui/grid/io/drag_drop_settings.h"
    "ui/grid/input/grid_mouse_release.cpp|ui/grid/io/arrow_window.h"
    "ui/grid/input/grid_mouse_release.cpp|ui/grid/io/drag_drop_settings.h"
    "ui/grid/input/grid_ole_drag_start.cpp|ui/grid/io/drag_drop_settings.h"
    "ui/grid/input/grid_ole_drag_start.cpp|ui/grid/io/grid_drop_target.h"
    "ui/grid/input/grid_ole_drag_start.cpp|ui/grid/io/header_drag_button.h"
    "ui/grid/input/grid_ole_drag_start.cpp|ui/grid/io/arrow_window.h"
    "ui/grid/input/grid_ole_drag_start.cpp|ui/grid/io/ole_drop_source.h"
    # Scrolling repaints the whole window when a tiled background has to move with the cells.
    "ui/grid/input/grid_scroll_follow_up.cpp|ui/grid/view/background.h"
    # The window's destruction takes the drop target's registration back through the exchange part.
    "ui/grid/input/grid_window_proc.cpp|ui/grid/io/grid_exchange.h")
set(seen_crossings "")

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
    if(header STREQUAL "ui/grid/model/string_grid.h" AND file MATCHES "^ui/grid/.*\\.h$")
      list(APPEND failures "${file} is a grid header and includes the component's header ${header}")
    endif()
    if(NOT header MATCHES "^ui/grid/([a-z]+)/")
      continue()
    endif()
    set(to_folder ${CMAKE_MATCH_1})
    if(file STREQUAL "ui/grid/model/string_grid.h" AND to_folder MATCHES "^(view|edit|input|io)$" AND
       NOT header MATCHES "_events\\.h$")
      list(APPEND failures "the component's header includes ${header}: it may include only the event types of ${to_folder}/")
    endif()
    if(header IN_LIST part_headers AND NOT from_folder STREQUAL "")
      if(NOT from_folder IN_LIST part_includers_${header})
        list(APPEND failures "${file} includes the part header ${header}, which ${from_folder}/ may not reach")
      endif()
    endif()
    if(from_folder MATCHES "^(view|edit|input|io)$" AND to_folder MATCHES "^(view|edit|input|io)$" AND
       NOT to_folder STREQUAL from_folder AND NOT header MATCHES "_events\\.h$" AND
       NOT to_folder IN_LIST allowed_${from_folder})
      if("${file}|${header}" IN_LIST known_crossings)
        list(APPEND seen_crossings "${file}|${header}")
      else()
        list(APPEND failures "${file} includes ${header}: ${from_folder}/ may not depend on ${to_folder}/")
      endif()
    endif()
  endforeach()
endforeach()

foreach(crossing ${known_crossings})
  if(NOT crossing IN_LIST seen_crossings)
    list(APPEND failures "the listed crossing ${crossing} no longer occurs: take it off the list")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "include rules broken:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "include rules hold over ${count} files of ui/")
