# Holds the one way a control library calls a handler of the program (run by the test command as the tests
# dropdown_events, grid_events and controls_events; cmake -DROOT=<checkout> -DFOLDER=ui/grid -P
# cmake/check_fire_events.cmake): no source under FOLDER calls an On... event itself, each goes through FireEvent
# (ui/foundation/fire_event.h), which says what the control keeps when the handler raises. A call is an On... name
# followed by "(" outside a comment; assignments, declarations and tests of an event (if (OnX)) are no calls, and
# neither are the declaration, the definition and the calls of a member function named On... that the source
# declares after its return type (void OnCanvas(...) override {...}, or void TSurface::OnCanvas(...) {...}: no event,
# a virtual function).
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/check_verdict.cmake)
if(NOT ROOT OR NOT FOLDER)
  message(FATAL_ERROR "ROOT (the checkout) and FOLDER (the library's sources, e.g. ui/grid) must be set")
endif()

file(GLOB_RECURSE sources ${ROOT}/${FOLDER}/*.h ${ROOT}/${FOLDER}/*.cpp)
set(failures "")
set(checked 0)
foreach(source IN LISTS sources)
  file(RELATIVE_PATH relative ${ROOT} ${source})
  math(EXPR checked "${checked} + 1")
  file(READ ${source} text)
  # Comments out: a line's tail after //, and /* ... */ blocks.
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  # The member functions named On...: after a return type that is no statement's first word.
  set(functions "")
  # Also a definition out of its class, void TSurface::OnCanvas(...), its class declared in another header.
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_:<>]*[ \t*&]+([A-Za-z_][A-Za-z0-9_]*::)*On[A-Z][A-Za-z0-9_]*[ \t]*\\("
         heads "${text}")
  foreach(head IN LISTS heads)
    string(REGEX MATCH "^([A-Za-z_][A-Za-z0-9_:<>]*)[ \t*&]+([A-Za-z_][A-Za-z0-9_]*::)*(On[A-Za-z0-9_]*)"
           head "${head}")
    set(first_word "${CMAKE_MATCH_1}")
    set(function "${CMAKE_MATCH_3}")
    if(NOT first_word MATCHES "^(return|else|do|case|throw|co_return|co_yield|new|delete)$")
      list(APPEND functions "${function}")
    endif()
  endforeach()
  string(REGEX MATCHALL "[^A-Za-z0-9_]On[A-Z][A-Za-z0-9_]*[ \t]*\\(" calls "${text}")
  foreach(call IN LISTS calls)
    string(REGEX MATCH "On[A-Za-z0-9_]*" name "${call}")
    if(NOT name IN_LIST functions)
      list(APPEND failures "${relative}: ${call}")
    endif()
  endforeach()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no sources found under ${ROOT}/${FOLDER}")
endif()
check_verdict("${failures}" "handlers called past FireEvent"
              "${FOLDER}: ${checked} sources, every handler called through FireEvent")
