# The end every source check shares (include()d by the checks): check_verdict(<failures> <failed> <passed>) stops
# the script with <failed> and one failure a line when the list <failures> holds any, else prints <passed>.
function(check_verdict failures failed passed)
  if(failures)
    list(JOIN failures "\n  " listed)
    message(FATAL_ERROR "${failed}:\n  ${listed}")
  endif()
  message(STATUS "${passed}")
endfunction()
