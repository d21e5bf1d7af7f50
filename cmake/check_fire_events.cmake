# Holds the one way a control library calls a handler of the program (run by the test command as the tests
# dropdown_events and grid_events; cmake -DROOT=<checkout> -DFOLDER=ui/grid -P cmake/check_fire_events.cmake):
# no source under FOLDER calls an On... event itself, each goes through FireEvent (ui/foundation/fire_event.h),
# which says what the control keeps when the handler raises. A call is an On... name followed by "(" outside a
# comment; assignments, declarations and tests of an event (if (OnX)) are no calls.
cmake_minimum_required(VERSION 3.20)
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
  string(REGEX MATCHALL "[^A-Za-z0-9_]On[A-Z][A-Za-z0-9_]*[ \t]*\\(" calls "${text}")
  foreach(call IN LISTS calls)
    # A declaration or definition of a member named On... (none today) would need listing here.
    list(APPEND failures "${relative}: ${call}")
  endforeach()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no sources found under ${ROOT}/${FOLDER}")
endif()
if(failures)
  list(JOIN failures "\n  " listed)
  message(FATAL_ERROR "handlers called past FireEvent:\n  ${listed}")
endif()
message(STATUS "${FOLDER}: ${checked} sources, every handler called through FireEvent")
