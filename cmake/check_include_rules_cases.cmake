# Runs cmake/check_include_rules.cmake over small checkouts made here, each the grid's real header and one file,
# and fails when the check's answer is not the one the case expects: a field of the grid named outside the
# folder that owns it (or, a settings object, anywhere but the header and the root's sources) is reported;
# the owner's folder, the root's sources and a class of its own below the header pass; the edit part's header
# included by a kind's editor or by a library above the grid is reported, by its own folder it passes; the grid's
# header, class or a Grid() in a kind's editor or a control a kind makes (any file reaching the host) is reported,
# in the edit folder and the host's implementation it passes.
# cmake -DROOT=<checkout> -DWORK=<scratch directory> -P cmake/check_include_rules_cases.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DROOT=<checkout> -DWORK=<scratch directory> -P check_include_rules_cases.cmake")
endif()

# Each case: a name, the file written beside the header, its text, and the report expected ("" for none).
set(cases
  "settings object in a concern|ui/grid/view/case.cpp|void TVxStringGrid::F() { navigation_->SetAlwaysEdit(true)@ }|names the grid's navigation_, which only the grid's header and construction name"
  "settings object of another grid in Assign|ui/grid/io/case.cpp|void TVxStringGrid::F(TVxStringGrid* src) { src->sortSettings_.get()@ }|names the grid's sortSettings_, which only"
  "owned field outside its owner|ui/grid/edit/case.cpp|void TVxStringGrid::F() { fixedFooters_ = 1@ }|names the grid's fixedFooters_, which model/ owns"
  "owned field in its owner|ui/grid/model/case.cpp|void TVxStringGrid::F() { fixedFooters_ = 1@ hiddenRows_->Clear()@ }|"
  "settings object in the construction|ui/grid/string_grid.cpp|TVxStringGrid::TVxStringGrid() { navigation_ = nullptr@ }|"
  "a settings class's own field below the header|ui/grid/settings/case.h|class TPrintSettings { std::unique_ptr<fw::TFont> fixedFont_@ }@|"
  "a field moved to the edit part|ui/grid/input/case.cpp|void TVxStringGrid::F() { lookupText_.clear()@ }|"
  "a part's Of reads the grid's pointer|ui/grid/io/case.cpp|TGridExchange& TGridExchange::Of(TVxStringGrid& grid) { return *grid.exchange_@ }|"
  "a part's pointer read elsewhere|ui/grid/io/case.cpp|void TGridExchange::F(TVxStringGrid& grid) { grid.exchange_->G()@ }|names a field of the grid through a reference to it"
  "the edit part's header in a kind|ui/grid/edit/kinds/case_kind.cpp|#include \"ui/grid/edit/grid_editing.h\"|case_kind.cpp includes the part header ui/grid/edit/grid_editing.h, which ui/grid/edit/kinds/ may not reach"
  "the edit part's header above the grid|ui/grid_pickers/editors/case.cpp|#include \"ui/grid/edit/grid_editing.h\"|a library above the grid may not reach it"
  "the editor host's header in a kind|ui/grid/edit/kinds/case_kind.cpp|#include \"ui/grid/edit/editor_host.h\"|"
  "the edit part's header in its folder|ui/grid/edit/case.cpp|#include \"ui/grid/edit/grid_editing.h\"|"
  "the grid's header in a kind|ui/grid/edit/kinds/case_kind.cpp|#include \"ui/grid/string_grid.h\"|case_kind.cpp holds the editor host alone and includes the grid's header"
  "the grid's class in a kind's control|ui/grid/edit/grid_combo.cpp|void Fill(TVxStringGrid* grid)@|grid_combo.cpp holds the editor host alone and names the grid's class"
  "the grid asked for in a kind|ui/grid/edit/kinds/case_kind.cpp|void F() { Host().Grid().Row()@ }|case_kind.cpp holds the editor host alone and asks for a Grid()"
  "the grid's class in the drop-down editors' part|ui/grid_pickers/editors/picker_editor_template.h|class TVxStringGrid@|names the grid's class"
  "the grid's header in the edit folder|ui/grid/edit/case.cpp|#include \"ui/grid/string_grid.h\"|"
  "a new control reaching the host|ui/grid/edit/grid_case.cpp|void F(TVxStringGrid& g) { EditorHostOf(g)@ }|grid_case.cpp holds the editor host alone and names the grid's class"
  "a new control keeping the host|ui/grid/edit/grid_case.h|class TGridCase { TEditorHost* host_@ void F() { Grid()@ } }@|grid_case.h holds the editor host alone and asks for a Grid()"
  "the host's implementation|ui/grid/edit/kind_host.cpp|TEditorHost& EditorHostOf(TVxStringGrid& grid)@|")

file(READ ${ROOT}/ui/grid/string_grid.h header)
set(failures "")
foreach(entry ${cases})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 path)
  list(GET fields 2 text)
  list(LENGTH fields count)
  set(expected "")
  if(count GREATER 3)
    list(GET fields 3 expected)
  endif()
  string(REPLACE "@" ";" text "${text}")
  set(checkout ${WORK}/include_rules_case)
  file(REMOVE_RECURSE ${checkout})
  file(WRITE ${checkout}/ui/grid/string_grid.h "${header}")
  file(WRITE ${checkout}/${path} "${text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${checkout} -P ${ROOT}/cmake/check_include_rules.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  string(FIND "${err}" "${expected}" at)
  if(expected STREQUAL "" AND NOT result EQUAL 0)
    list(APPEND failures "${name}: reported, expected to pass:\n${err}")
  elseif(NOT expected STREQUAL "" AND (result EQUAL 0 OR at EQUAL -1))
    list(APPEND failures "${name}: expected \"${expected}\", got:\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK}/include_rules_case)

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "include_rules cases failed:\n${text}")
endif()
list(LENGTH cases count)
message(STATUS "include_rules: ${count} cases as expected")
