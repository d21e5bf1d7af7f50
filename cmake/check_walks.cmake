# Keeps the walks of a map true (run by the test command as the test walks;
# cmake -DROOT=<checkout> [-DDOC=docs/ARCHITECTURE.md] -P cmake/check_walks.cmake): every function a walk's step
# names is defined in the file the step names for it, and every file it names exists.
#
# The walks are the section of DOC whose heading ends in "walks", down to the next "## " heading. A step is a
# numbered item or a paragraph, with its indented continuation lines. A step's files are the ones it names in
# backticks (a path with a folder, or a bare file name in the folder of the last path named; "same file" is the
# last one; a made-up source of the test cases ends in .in) and the last file named before it in the same walk;
# each name in backticks must be defined in one of them. A name is A::B or B; names in capitals (window messages,
# macros) and code that is not a name are not looked up. A file defines B when, outside // comments, it holds
# - a function's definition head: B's parameter list followed by a body (or a constructor's initializers) before
#   any ";", its name qualified by a class (X::B at a line's start, after a return type) or standing after a return
#   type (a free function, or a member defined in its class's body); a call, whatever its form, is no definition;
# - a class, struct or enum B (not a declaration ahead), an alias "using B =", a macro, or a variable, field or
#   event B declared with its type ("Type B;", "Type B = ...;", "Type B{...};"; not after return, else, case...).
# A file defines A::B when it holds A::B's definition head, or B's definition with A a namespace the file opens or
# a class it defines (a member defined in its class's body), or when A is an enum it defines with B among its values.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/check_verdict.cmake)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT (the checkout) must be set")
endif()
if(NOT DOC)
  set(DOC docs/ARCHITECTURE.md)
endif()
if(NOT EXISTS ${ROOT}/${DOC})
  message(FATAL_ERROR "${ROOT}/${DOC} does not exist")
endif()

set(failures "")
set(checked_names 0)
set(checked_steps 0)
# The last file named, in this step or an earlier one of the same walk.
set(last_path "")

# The words a statement starts with, which make no declaration of the name after them.
set(walk_statement_words return else case delete throw new goto do co_return co_yield sizeof typedef friend)
# The source's semicolons stand as this character while it is searched, so that a pattern can exclude them and a
# match never splits into list items.
string(ASCII 1 walk_sc)

# Whether any of HEADS (matches that start with a newline, the indent and the first word) starts with a word that
# may begin a declaration; sets OUT to TRUE or FALSE.
function(walk_any_declaration heads out)
  set(found FALSE)
  foreach(head IN LISTS heads)
    if(head MATCHES "^\n[ \t]*([A-Za-z_][A-Za-z0-9_]*)")
      if(NOT CMAKE_MATCH_1 IN_LIST walk_statement_words)
        set(found TRUE)
      endif()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The matches in TEXT of HEAD (a pattern that starts with a newline and ends with a function's name) followed by a
# parameter list and a body, with no ";" between; sets OUT to the list of them.
function(walk_definition_heads text head out)
  string(REGEX MATCHALL "${head}[ \t]*\\([^${walk_sc}{}]*{" heads "${text}")
  set(${out} "${heads}" PARENT_SCOPE)
endfunction()

# Whether the file at PATH (relative to ROOT) defines NAME (A::B or B); sets OUT to TRUE or FALSE.
function(walk_name_found name path out)
  file(READ ${ROOT}/${path} text)
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REPLACE ";" "${walk_sc}" text "\n${text}")
  string(REGEX MATCHALL "[^:]+" parts "${name}")
  list(POP_BACK parts last)
  set(scope "")
  if(parts)
    list(POP_BACK parts scope)
  endif()
  # What may stand before a name in a declaration: a return type or a field's type, with no statement's marks.
  set(type "[A-Za-z_][^\n${walk_sc}{}=()]*[ \t*&]")
  # A field's type may hold parentheses and run over lines.
  set(field_type "[A-Za-z_][^${walk_sc}{}=]*[ \t\n*&]")
  # A class, struct or enum defined (not declared ahead).
  set(defined_type "(class|struct|union|enum)[ \t]+([A-Za-z_]+[ \t]+)?")
  set(type_end "[ \t\n]*(final[ \t\n]*)?[:{]")
  # The unqualified forms count for A::B when A is a namespace the file opens or a class it defines.
  set(qualifier "[A-Za-z_][A-Za-z0-9_]*")
  set(unqualified TRUE)
  if(NOT scope STREQUAL "")
    set(qualifier "${scope}")
    set(unqualified FALSE)
    if(text MATCHES "\nnamespace[ \t]+([A-Za-z0-9_]+::)*${scope}[ \t\n]*{" OR
       text MATCHES "${defined_type}${scope}${type_end}")
      set(unqualified TRUE)
    endif()
  endif()
  set(found FALSE)
  # An enumerator B of an enum A the file defines.
  set(enum_body "enum[ \t]+(class[ \t]+|struct[ \t]+)?${scope}[^{${walk_sc}]*{([^}]*)}")
  if(NOT scope STREQUAL "" AND text MATCHES "${enum_body}")
    if(CMAKE_MATCH_2 MATCHES "(^|[{,\n])[ \t]*${last}[ \t]*([,=}\n]|$)")
      set(found TRUE)
    endif()
  endif()
  # X::B( ... { at a line's start, after a return type or none (a constructor).
  walk_definition_heads("${text}" "\n([^ \t\n#/}][^\n${walk_sc}{}=()]*[ \t*&])?${qualifier}::~?${last}" heads)
  if(heads)
    set(found TRUE)
  endif()
  if(NOT found AND unqualified)
    # A free function, or a member in its class's body, after its return type.
    walk_definition_heads("${text}" "\n[ \t]*${type}~?${last}" heads)
    walk_any_declaration("${heads}" found)
    # A constructor or destructor in its class's body.
    if(NOT found AND text MATCHES "${defined_type}${last}${type_end}")
      walk_definition_heads("${text}" "\n[ \t]+(explicit[ \t]+)?~?${last}" heads)
      if(heads)
        set(found TRUE)
      endif()
    endif()
  endif()
  if(NOT found AND unqualified)
    # A type, an alias, a macro; a variable, field or event declared with its type.
    if(text MATCHES "${defined_type}${last}${type_end}" OR text MATCHES "using[ \t]+${last}[ \t]*=" OR
       text MATCHES "#[ \t]*define[ \t]+${last}[^A-Za-z0-9_]")
      set(found TRUE)
    else()
      string(REGEX MATCHALL "\n[ \t]*${field_type}${last}[ \t]*(=[^\n${walk_sc}]*|{[^}\n]*})?${walk_sc}" heads
             "${text}")
      walk_any_declaration("${heads}" found)
    endif()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Checks the names of one step against its files.
function(walk_check_step step)
  # "same file" is a file of its own: the last one named.
  string(REPLACE "same file" "`@same`" step "${step}")
  string(REGEX MATCHALL "`[^`]*`" spans "${step}")
  set(names "")
  # The files a step's names may stand in: the ones it names and the last one named before it.
  set(paths "")
  if(NOT last_path STREQUAL "")
    list(APPEND paths "${last_path}")
  endif()
  foreach(span IN LISTS spans)
    string(REGEX REPLACE "^`(.*)`$" "\\1" span "${span}")
    if(span STREQUAL "@same")
      if(last_path STREQUAL "")
        list(APPEND failures "\"same file\" with no file named before it: ${step}")
      endif()
    elseif(span MATCHES "^[A-Za-z0-9_./-]+\\.(cpp|h|rc|cmake|txt|md)(\\.in)?$")
      if(span MATCHES "/")
        set(path "${span}")
      elseif(NOT last_path STREQUAL "")
        get_filename_component(folder "${last_path}" DIRECTORY)
        set(path "${folder}/${span}")
      else()
        set(path "${span}")
      endif()
      if(EXISTS ${ROOT}/${path})
        list(APPEND paths "${path}")
        set(last_path "${path}")
      else()
        list(APPEND failures "${path}: no such file")
      endif()
    elseif(span MATCHES "^~?[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*$" AND NOT span MATCHES "^[A-Z0-9_]+$")
      list(APPEND names "${span}")
    endif()
  endforeach()
  foreach(name IN LISTS names)
    set(found FALSE)
    foreach(path IN LISTS paths)
      if(NOT found)
        walk_name_found("${name}" "${path}" found)
      endif()
    endforeach()
    math(EXPR checked_names "${checked_names} + 1")
    if(NOT found)
      list(JOIN paths ", " where)
      list(APPEND failures "no ${name} in ${where}")
    endif()
  endforeach()
  math(EXPR checked_steps "${checked_steps} + 1")
  set(failures "${failures}" PARENT_SCOPE)
  set(last_path "${last_path}" PARENT_SCOPE)
  set(checked_names "${checked_names}" PARENT_SCOPE)
  set(checked_steps "${checked_steps}" PARENT_SCOPE)
endfunction()

file(READ ${ROOT}/${DOC} doc)
# Lines as list items: the semicolons of the text kept apart from CMake's.
string(REPLACE ";" "<semicolon>" doc "${doc}")
string(REPLACE "\n" ";" lines "${doc}")
set(in_walks FALSE)
set(seen_walks FALSE)
set(step "")
foreach(line IN LISTS lines)
  string(REPLACE "<semicolon>" ";" line "${line}")
  if(line MATCHES "^## ")
    if(NOT step STREQUAL "")
      walk_check_step("${step}")
      set(step "")
    endif()
    if(line MATCHES "[Ww]alks[ \t]*$")
      set(in_walks TRUE)
      set(seen_walks TRUE)
    else()
      set(in_walks FALSE)
    endif()
    continue()
  endif()
  if(NOT in_walks)
    continue()
  endif()
  if(line MATCHES "^### " OR line MATCHES "^[ \t]*$")
    if(NOT step STREQUAL "")
      walk_check_step("${step}")
      set(step "")
    endif()
    if(line MATCHES "^### ")
      set(last_path "")
    endif()
  elseif(line MATCHES "^[ \t]")
    string(APPEND step " ${line}")
  elseif(line MATCHES "^[0-9]+\\. ")
    if(NOT step STREQUAL "")
      walk_check_step("${step}")
    endif()
    set(step "${line}")
  else()
    # A paragraph's next line, or its first.
    string(APPEND step " ${line}")
  endif()
endforeach()
if(NOT step STREQUAL "")
  walk_check_step("${step}")
endif()

if(NOT seen_walks)
  message(FATAL_ERROR "${DOC}: no section of walks (a \"## ... walks\" heading)")
endif()
if(checked_names EQUAL 0)
  message(FATAL_ERROR "${DOC}: the walks name no function")
endif()
check_verdict("${failures}" "${DOC}: the walks name what is not where they say"
              "${DOC}: ${checked_steps} steps, ${checked_names} names found where the walks say")
