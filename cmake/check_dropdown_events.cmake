# Holds the one way the drop-down controls call a handler of the program (run by the test command as the test
# dropdown_events; cmake -DROOT=<checkout> -P cmake/check_dropdown_events.cmake): no source under ui/dropdown/
# calls an On... event itself, each goes through dropdown::FireEvent (ui/dropdown/core/fire_event.h), which
# says what the control keeps when the handler raises. A call is an On... name followed by "(" outside a
# comment; assignments, declarations and tests of an event (if (OnX)) are no calls.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT (the checkout) not set")
endif()

file(GLOB_RECURSE sources ${ROOT}/ui/dropdown/*.h ${ROOT}/ui/dropdown/*.cpp)
set(failures "")
set(checked 0)
foreach(source IN LISTS sources)
  file(RELATIVE_PATH relative ${ROOT} ${source})
  if(relative STREQUAL "ui/dropdown/core/fire_event.h")
    continue()
  endif()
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
  message(FATAL_ERROR "no sources found under ${ROOT}/ui/dropdown")
endif()
if(failures)
  list(JOIN failures "\n  " listed)
  message(FATAL_ERROR "handlers called past dropdown::FireEvent:\n  ${listed}")
endif()
message(STATUS "dropdown_events: ${checked} sources, every handler called through FireEvent")
