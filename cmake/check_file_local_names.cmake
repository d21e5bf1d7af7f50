# Holds the unity builds' rule for file-local names (run by the test command as the test file_local_names;
# cmake -DROOT=<checkout> -DLISTS=<build>/unity-members -P cmake/check_file_local_names.cmake): a target's sources
# are compiled in batches, so a name that two of its sources each keep to themselves breaks the build as soon as
# the two land in one batch, and builds again when files added elsewhere move them apart. This check does not
# wait for that: it fails on any name that two sources of one target define for themselves, whatever the
# batches are today.
#
# LISTS holds one file per target, <target>.txt, the target's batched sources (paths from the checkout), one a
# line; the build writes them (trelvik_unity in CMakeLists.txt). A source's file-local names, read at namespace
# scope (function and class bodies are skipped):
#  - everything declared in an anonymous namespace: functions, classes, enums, aliases, variables, tests (an
#    alias declared again as the same type is the one exception: the language allows it);
#  - static functions and variables;
#  - constant variables (const or constexpr, not extern), classes, enums and aliases defined in a named
#    namespace or at global scope (they have no external linkage or are defined once per source);
#  - macros it defines and does not undefine.
# Names are compared without their namespace: two sources that open different namespaces may still meet in one
# batch through a using-directive, and a specific name costs nothing. Operators, qualified names (members
# defined out of their class, specialisations) and functions of a named namespace (linked once, overloads
# allowed) are not file-local.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT OR NOT LISTS)
  message(FATAL_ERROR "ROOT (the checkout) and LISTS (the folder of the targets' source lists) must be set")
endif()

set(identifier "[A-Za-z_][A-Za-z0-9_]*")
# What comes before the name a class, union or enumeration defines (its name is the fourth match).
set(type_head "^((const|constexpr|static|inline) )*(class|struct|union|enum|enum class|enum struct) ")

# replace_innermost(<variable> <pattern> <replacement>): replaces the matches of <pattern> (a bracketed pair with
# nothing of its kind inside) in <variable> again and again, innermost first, until none is left.
function(replace_innermost variable pattern replacement)
  set(value "${${variable}}")
  set(before "")
  while(NOT before STREQUAL value)
    set(before "${value}")
    string(REGEX REPLACE "${pattern}" "${replacement}" value "${value}")
  endwhile()
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# file_local_names(<result> <file>): the file-local names of <file> (a path from ROOT), each once.
function(file_local_names result file)
  file(READ ${ROOT}/${file} text)
  # Lines continued with a backslash joined; literals emptied (raw strings, character literals, strings: so that
  # neither a quote, a brace nor a comment mark inside one counts), then comments out.
  string(REGEX REPLACE "\\\\\n" " " text "${text}")
  string(REGEX REPLACE "R\"\\(([^)]|\\)[^\"])*\\)\"" "\"\"" text "${text}")
  string(REGEX REPLACE "'[^'\\\\\n]'|'\\\\.[^'\n]*'" "0" text "${text}")
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" text "${text}")
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
  # Macros: those defined and not undefined again; then every preprocessor line out.
  set(names "")
  string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*define[ \t]+${identifier}" defines "${text}")
  foreach(define IN LISTS defines)
    string(REGEX REPLACE ".*define[ \t]+" "" macro "${define}")
    if(NOT text MATCHES "#[ \t]*undef[ \t]+${macro}([^A-Za-z0-9_]|$)")
      list(APPEND names ${macro})
    endif()
  endforeach()
  string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\n" text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  # The list separator and brackets of CMake out of the way; namespaces' openings marked, anonymous (@A) or
  # not (@N, extern "C" blocks too); then every other brace pair, innermost first, one @B: what is left is the
  # namespace scope, its closing braces the namespaces' ends.
  string(REPLACE ";" "@S" text "${text}")
  string(REPLACE "[" "@L" text "${text}")
  string(REPLACE "]" "@R" text "${text}")
  string(REGEX REPLACE "(inline )?namespace ?\\{" "@A " text "${text}")
  string(REGEX REPLACE "(inline )?namespace [A-Za-z0-9_:]+ ?\\{" "@N " text "${text}")
  string(REGEX REPLACE "extern \"\" ?\\{" "@N " text "${text}")
  replace_innermost(text "\\{[^{}]*\\}" "@B")
  # One declaration an element: each ends with a semicolon or a function's body. A class's body and a braced
  # initialiser go on to the declarator or the semicolon after them (@D while splitting).
  string(REGEX REPLACE "((class|struct|union|enum)[^@;()=]*)@B" "\\1@D" text "${text}")
  string(REGEX REPLACE "([=,(]) ?@B" "\\1@D" text "${text}")
  string(REGEX REPLACE "([=,(]) ?@B" "\\1@D" text "${text}")
  string(REPLACE "@S" ";" text "${text}")
  string(REPLACE "@B" "@B;" text "${text}")
  string(REPLACE "@D" "@B" text "${text}")
  string(REPLACE "@A" ";@A;" text "${text}")
  string(REPLACE "@N" ";@N;" text "${text}")
  string(REPLACE "}" ";@C;" text "${text}")
  set(is_source FALSE)
  if(file MATCHES "\\.(cpp|cc|cxx)$")
    set(is_source TRUE)
  endif()
  set(stack "")
  foreach(declaration IN LISTS text)
    string(STRIP "${declaration}" declaration)
    if(declaration STREQUAL "@A" OR declaration STREQUAL "@N")
      list(APPEND stack ${declaration})
      continue()
    elseif(declaration STREQUAL "@C")
      if(stack)
        list(POP_BACK stack)
      endif()
      continue()
    endif()
    # Attributes out; what is no new name: using-declarations and -directives, friends, externs, operators,
    # namespace aliases, static assertions, explicit instantiations.
    string(REGEX REPLACE "@L@L([^@]|@[^R])*@R@R" "" declaration "${declaration}")
    string(STRIP "${declaration}" declaration)
    if(declaration STREQUAL "" OR declaration STREQUAL "@B" OR
       declaration MATCHES "^(using ${identifier}( ?::|;|$)|using namespace|friend |extern |namespace )" OR
       declaration MATCHES "^(static_assert|template (class|struct) )" OR declaration MATCHES "operator")
      continue()
    endif()
    set(anonymous FALSE)
    if("@A" IN_LIST stack)
      set(anonymous TRUE)
    endif()
    # The head: up to an initialiser, without template argument lists.
    string(REGEX REPLACE "=.*" "" head "${declaration}")
    replace_innermost(head "<[^<>]*>" "")
    string(REGEX REPLACE "^template " "" head "${head}")
    set(static FALSE)
    if(head MATCHES "^(static|inline static|static inline|static constexpr|static const) ")
      set(static TRUE)
    endif()
    set(name "")
    set(kind "")
    if(declaration MATCHES "^using (${identifier}) ?= ?(.*)$")
      # An alias may be declared again as the same type: its text goes with its name (name=type).
      list(APPEND names "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
      continue()
    elseif(head MATCHES "^typedef .*[^A-Za-z0-9_](${identifier}) ?(@L.*@R)?$")
      set(name ${CMAKE_MATCH_1})
      set(kind type)
    elseif(head MATCHES "${type_head}(${identifier})( ?:[^:]| ?@B|$)")
      set(name ${CMAKE_MATCH_4})
      set(kind type)
      # A variable of a class defined on the spot (struct Name { ... } kValue) is a name as well.
      if(head MATCHES "@B ?(${identifier}) ?(@L.*@R)?$")
        list(APPEND names ${CMAKE_MATCH_1})
      endif()
    elseif(head MATCHES "^(TEST|TEST_F|TEST_P|TYPED_TEST) ?\\( ?(${identifier}) ?, ?(${identifier})")
      if(anonymous)
        list(APPEND names ${CMAKE_MATCH_2}_${CMAKE_MATCH_3}_Test)
      endif()
      continue()
    elseif(head MATCHES "::~?${identifier} ?\\(")
      # A member (or a function of another namespace) defined here: declared elsewhere.
      continue()
    elseif(head MATCHES "^([^(]*[^A-Za-z0-9_:@])?(${identifier}) ?\\(")
      # A function (or a variable made with parentheses).
      set(name ${CMAKE_MATCH_2})
      set(kind function)
      if(head MATCHES "^(const|constexpr|static const|static constexpr) " AND
         NOT head MATCHES "\\) ?(const )?(noexcept )?@B")
        set(kind constant)
      endif()
    elseif(head MATCHES "(^|[^A-Za-z0-9_:@])(${identifier}) ?(@L.*@R)? ?(@B)?$")
      set(name ${CMAKE_MATCH_2})
      set(kind variable)
      if(head MATCHES "(^| )(const|constexpr) ")
        set(kind constant)
      endif()
    endif()
    if(name STREQUAL "" OR name MATCHES "^(const|constexpr|noexcept|override|final|void|auto|int|bool|char)$" OR
       name MATCHES "^[A-Z0-9_]+$" AND kind STREQUAL "function")
      continue()
    endif()
    if(anonymous OR static OR (is_source AND (kind STREQUAL "type" OR kind STREQUAL "constant")))
      list(APPEND names ${name})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${result} ${names} PARENT_SCOPE)
endfunction()

file(GLOB lists ${LISTS}/*.txt)
if(NOT lists)
  message(FATAL_ERROR "no source lists in ${LISTS} (the build writes them when it is configured)")
endif()
if(DEFINED ONLY)
  # A single source's names, to see what the check reads: cmake -DROOT=. -DLISTS=. -DONLY=<file> -P ...
  file_local_names(names ${ONLY})
  list(JOIN names " " listed)
  message(STATUS "${ONLY}: ${listed}")
  return()
endif()
set(failures "")
set(checked 0)
foreach(list_file IN LISTS lists)
  get_filename_component(target ${list_file} NAME_WE)
  file(STRINGS ${list_file} sources)
  set(seen "")
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file_local_names(names ${source})
    foreach(entry IN LISTS names)
      string(REGEX REPLACE "=.*" "" name "${entry}")
      if(NOT DEFINED where_${target}_${name})
        list(APPEND seen ${name})
      endif()
      list(APPEND where_${target}_${name} ${source})
      list(APPEND what_${target}_${name} "${entry}")
    endforeach()
  endforeach()
  foreach(name IN LISTS seen)
    list(LENGTH where_${target}_${name} count)
    # The same alias of the same type in several sources is one declaration made again, which the language allows.
    set(kinds ${what_${target}_${name}})
    list(REMOVE_DUPLICATES kinds)
    list(LENGTH kinds variants)
    if(count GREATER 1 AND NOT (variants EQUAL 1 AND kinds MATCHES "="))
      list(JOIN where_${target}_${name} ", " files)
      list(APPEND failures "${target}: ${name} in ${files}")
    endif()
  endforeach()
endforeach()
if(failures)
  list(LENGTH failures count)
  list(JOIN failures "\n  " listed)
  message(FATAL_ERROR "${count} file-local names defined in more than one source of a target (give each a name "
                      "of its own):\n  ${listed}")
endif()
message(STATUS "${checked} sources, no file-local name defined twice in a target")
