# The README's run command with its pictures, on a virtual display of its own: the run must end cleanly
# (its account checks that both tabs show their captions and that no control is shown in part) and write the
# pictures: basic mode, program mode's two pages, and the window at its other heights.
# Arguments: RUN (scripts/run.sh), XVFB_RUN, OUT (a folder for the pictures, emptied first).
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(
  COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24" env TRELVIK_RUN_ON_VIRTUAL_DISPLAY=1 "${RUN}" --seconds 0
          --screenshot "${OUT}/main-window.bmp"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the run ended with ${status}:\n${output}\n${errors}")
endif()
foreach(picture main-window.bmp main-window-program-mode.bmp main-window-heights.bmp)
  if(NOT EXISTS "${OUT}/${picture}")
    message(FATAL_ERROR "no ${picture} written:\n${output}")
  endif()
  file(SIZE "${OUT}/${picture}" size)
  if(size LESS 100000)
    message(FATAL_ERROR "${picture} holds no window (${size} bytes)")
  endif()
endforeach()
foreach(line "screenshot of program mode, both pages" "screenshot of basic mode at 125 and 150")
  string(FIND "${output}" "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the account has no \"${line}\":\n${output}")
  endif()
endforeach()
