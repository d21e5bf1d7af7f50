# Holds what the string grid's layer order (cmake/include_order.txt, test include_order) does not say, at file
# level (run by the test command as the test include_rules; cmake -DROOT=<checkout> -P
# cmake/check_include_rules.cmake):
#  - no grid header includes the component's header ui/grid/string_grid.h (a header of the grid is included by
#    that header or stands beside it);
#  - a part's own header is included only where its part may be reached from: a folder of the grid that may
#    reach it, never a kind's editor (ui/grid/edit/kinds/, which reaches the edit cycle through the editor host)
#    and never a library above the grid;
#  - a part's fields are named only by the part's own members: no file names one through the grid's pointer
#    to the part or its accessor, and no part declares the grid (or anything else) its friend;
#  - the grid's own fields (and its pointers to the parts) are named only by the grid's members: no part,
#    friend or helper names one through a reference to the grid (q.x_, grid->x_, Grid->x_, ...), but for a
#    part's Of, which reads the grid's pointer to that part;
#  - a field of the grid is named only by its header and the root's sources, and one that a concern owns also
#    in that concern's folder; the grid's members elsewhere ask through its getters and named steps;
#  - an editor kind (ui/grid/edit/kinds/), the controls the kinds make and the editor host's header hold the host
#    alone: none includes the grid's header, names the grid's class or asks for a Grid().
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT (the checkout) not set")
endif()

set(failures "")

# Each part's header, and the folders whose files may include it (tests may include any). The root's sources
# (the grid's construction and destruction) make the parts and may include every part's header.
set(part_headers "ui/grid/view/grid_painter.h" "ui/grid/model/grid_row_col_map.h" "ui/grid/edit/grid_editing.h"
    "ui/grid/input/grid_input.h" "ui/grid/io/grid_exchange.h" "ui/grid/model/grid_model.h")
# The painting part: its own files, and the input side's steps that repaint, measure or end a look.
set(part_includers_ui/grid/view/grid_painter.h "view" "input")
# The index maps: the model's column operations, and the column move of the input side (the hidden columns'
# table moves with the column).
set(part_includers_ui/grid/model/grid_row_col_map.h "model" "input")
# The edit part: its own files, the painting and sizing steps that read the edit under way or hand it the
# editors' colours, and the input side's steps that open, fill and end editors. The kinds' editors (edit/kinds/)
# and their controls above the grid reach it through its editor host (ui/grid/edit/editor_host.h).
set(part_includers_ui/grid/edit/grid_editing.h "edit" "view" "input")
set(part_barred_ui/grid/edit/grid_editing.h "ui/grid/edit/kinds/")
set(part_includers_ui/grid/input/grid_input.h "input")
# The exchange part: its own files, and the window's creation and destruction (the drop target's registration).
set(part_includers_ui/grid/io/grid_exchange.h "io" "input")
# The model part: its own files, and the concerns above it that read its lists and ask its row and column steps.
set(part_includers_ui/grid/model/grid_model.h "model" "edit" "view" "io" "input")

# A part's state is its own: no file names one of its fields (lower case, ending in _) through the grid's
# pointer to the part or its accessor, but asks through the part's operations; and no part makes the grid or
# another class its friend, so that the compiler holds the same.
set(part_pointers "painter_->|Painter\\(\\)\\." "rowColMap_->" "edit_->|EditPart\\(\\)\\." "input_->|Input\\(\\)\\."
    "exchange_->|ExchangePart\\(\\)\\." "model_->")
set(part_folders "view" "model" "edit" "input" "io" "model")

# The grid's own fields are read from its header. Each is named by the header and the root's sources (the
# construction, the property writers, the unit), and a field one concern owns also by the grid's members in that
# concern's folder; everywhere else the grid's members ask through its getters and named steps. The settings
# objects (Navigation, SortSettings, ...) are owned by no concern: every folder reads them through their getters.
# The part pointers follow the part rules above. The folders below the header cannot see the grid and are not
# read (their own classes keep fields of the same names).
set(facade_header "ui/grid/string_grid.h")
set(part_pointer_fields "painter_" "rowColMap_" "edit_" "input_" "exchange_" "model_")
list(JOIN part_pointer_fields "|" part_pointer_alternatives)
set(facade_folders "windows" "model" "edit" "view" "io" "input")
# The data: the fixed areas' writers and the row lists.
set(fields_owned_by_model "fixedRowAlways_" "fixedColAlways_" "fixedRowHeight_" "fixedRightCols_" "fixedFooters_"
    "defaultAlignment_" "gridWordWrap_" "integralHeight_")
# Editing: none (the edit concern's state is the edit part's, the cell controls' list the model part's).
set(fields_owned_by_edit "")
# Painting: the components referred to (the footers, looks, images and the rest of the painting's state are the
# painting part's).
set(fields_owned_by_view "cellChecker_" "editLink_" "fixedDropDownMenu_")
# The window and its input: the update lock, the platform flags, the scroll bars' and the frame's writers.
set(fields_owned_by_input "updateCount_" "platform_" "rememberedDefaultRowHeight_" "scrollBars_"
    "borderFrameColor_")
# Exchanges: none (drag and drop's settings and objects are the exchange part's).
set(fields_owned_by_io "")
# The grid's own windows: the scroll type's writer, the flat scroll bars and the metro strips.
set(fields_owned_by_windows "scrollType_" "flatScrollBarsOn_" "vertScrollControl_" "horzScrollControl_")

# What holds the editor host alone: the kinds' folder, the host's header and the steps a kind makes a control
# with, and the controls the kinds make (the grid's and, above it, the drop-down editors' shared part; the
# drop-down wrappers are left out, the grid drop-down's offering the grid it embeds).
set(host_holders "ui/grid/edit/kinds/" "ui/grid/edit/editor_host.h" "ui/grid/edit/cell_editor_make.h"
    "ui/grid/edit/check_box_editor." "ui/grid/edit/grid_button." "ui/grid/edit/grid_combo."
    "ui/grid/edit/grid_date_pickers." "ui/grid/edit/grid_edit_btn." "ui/grid/edit/grid_spin."
    "ui/grid/edit/grid_uni_editors." "ui/grid/edit/vx_rich_edit." "ui/grid_pickers/editors/picker_editor_template.")
# Besides, any file that reaches the host itself (asks EditorHostOf or keeps a TEditorHost pointer or reference)
# holds it alone, a control a new kind makes included; only the host's own implementation may hold the grid too.
set(host_implementation "ui/grid/edit/grid_editing." "ui/grid/edit/kind_host.cpp" "ui/grid/edit/edit_forwarders.cpp"
    "ui/grid/edit/editor_kinds." "ui/grid/string_grid.h")

# The names the parts, friends and helpers give the grid they work for.
set(grid_references "q|grid|grid_|Grid|owner_|Owner")

# The grid's fields: the names its header declares as data members (a line of a type and a name ending in _).
file(READ ${ROOT}/${facade_header} facade_text)
string(REPLACE ";" "@" facade_text "${facade_text}")
string(REGEX MATCHALL "\n[ \t]+[A-Za-z_][A-Za-z0-9_:<>, *&]*[ *&>][a-z][A-Za-z0-9]*_[ \t]*(=[^\n]*|{[^\n]*})?@"
       facade_declarations "${facade_text}")
set(facade_fields "")
foreach(declaration ${facade_declarations})
  string(REGEX REPLACE "^.*[ *&>]([a-z][A-Za-z0-9]*_)[ \t]*(=[^\n]*|{[^\n]*})?@$" "\\1" field "${declaration}")
  if(NOT field IN_LIST part_pointer_fields)
    list(APPEND facade_fields ${field})
  endif()
endforeach()
list(REMOVE_DUPLICATES facade_fields)
if(NOT "navigation_" IN_LIST facade_fields OR NOT "scrollType_" IN_LIST facade_fields)
  message(FATAL_ERROR "the grid's fields were not found in ${facade_header}")
endif()
foreach(field ${facade_fields})
  set(owner_of_${field} "only the grid's header and construction name")
endforeach()
foreach(folder ${facade_folders})
  foreach(field ${fields_owned_by_${folder}})
    if(NOT field IN_LIST facade_fields)
      list(APPEND failures "${field}, owned by ${folder}/, is no field of the grid (update the owner lists)")
    endif()
    set(owner_of_${field} "${folder}/ owns")
  endforeach()
endforeach()

# Sets out to TRUE when the file's path starts with one of the prefixes, else FALSE.
function(starts_with_any file prefixes out)
  foreach(prefix ${prefixes})
    string(FIND "${file}" "${prefix}" at)
    if(at EQUAL 0)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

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
  # A part's Of, the one way to the part from a class of the part's folder that is no friend, reads the grid's
  # pointer to the part and nothing else.
  list(FILTER through_grid EXCLUDE REGEX
       "^[A-Za-z]+& [A-Za-z]+::Of\\(TVxStringGrid& grid\\) { return \\*grid\\.(${part_pointer_alternatives})")
  if(through_grid)
    list(GET through_grid 0 first)
    string(STRIP "${first}" first)
    list(APPEND failures "${file} names a field of the grid through a reference to it (ask the grid): ${first}")
  endif()
  if(file MATCHES "^ui/grid/([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST facade_folders)
    set(folder_of_file ${CMAKE_MATCH_1})
    foreach(field ${facade_fields})
      if(NOT field IN_LIST fields_owned_by_${folder_of_file})
        fail_on_line(${file} "(^|[^A-Za-z0-9_])${field}([^A-Za-z0-9_]|$)"
                     "${file} names the grid's ${field}, which ${owner_of_${field}} (ask the grid)")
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
  starts_with_any(${file} "${host_holders}" holds_host)
  if(NOT holds_host)
    file(STRINGS ${ROOT}/${file} reaching_host REGEX "(^|[^A-Za-z0-9_])(EditorHostOf[(]|TEditorHost[ \t]*[*&])")
    starts_with_any(${file} "${host_implementation}" implements_host)
    if(reaching_host AND NOT implements_host)
      set(holds_host TRUE)
    endif()
  endif()
  if(holds_host)
    fail_on_line(${file} "^[ \t]*#[ \t]*include[ \t]*.ui/grid/string_grid[.]h"
                 "${file} holds the editor host alone and includes the grid's header ui/grid/string_grid.h")
    fail_on_line(${file} "(^|[^A-Za-z0-9_])TVxStringGrid([^A-Za-z0-9_]|$)"
                 "${file} holds the editor host alone and names the grid's class TVxStringGrid")
    fail_on_line(${file} "(^|[^A-Za-z0-9_])Grid[(][)]"
                 "${file} holds the editor host alone and asks for a Grid()")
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
      foreach(barred ${part_barred_${header}})
        string(FIND "${file}" "${barred}" at)
        if(at EQUAL 0)
          list(APPEND failures "${file} includes the part header ${header}, which ${barred} may not reach")
        endif()
      endforeach()
    endif()
    if(header IN_LIST part_headers AND NOT file MATCHES "^ui/grid/")
      list(APPEND failures "${file} includes the part header ${header}: a library above the grid may not reach it")
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "include rules broken:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "include rules hold over ${count} files of ui/")
