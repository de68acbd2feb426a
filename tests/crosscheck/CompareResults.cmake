# Runs the native results driver and the cross-built one (through its runner) and fails unless both
# print the same bytes; on a difference it names the first line that differs. With -DCRLF=ON the
# cross program is a Windows one, whose standard output ends its lines with CR LF; they are made LF
# before the comparison, and nothing else is changed.
#   cmake -DNATIVE=<program> -DRUNNER=<program|option...> -DCROSS=<program> -DOUTPUT=<dir> [-DCRLF=ON]
#         -P CompareResults.cmake

string(REPLACE "|" ";" runner "${RUNNER}")
foreach(side IN ITEMS native cross)
  if(side STREQUAL "native")
    set(command ${NATIVE})
  else()
    set(command ${runner} ${CROSS})
  endif()
  execute_process(COMMAND ${command} OUTPUT_FILE ${OUTPUT}/results-${side}.txt RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The ${side} results driver failed (${status}): ${command}")
  endif()
  if(side STREQUAL "cross" AND CRLF)
    file(READ ${OUTPUT}/results-${side}.txt text)
    string(REPLACE "\r\n" "\n" text "${text}")
    file(WRITE ${OUTPUT}/results-${side}.txt "${text}")
  endif()
  file(SHA256 ${OUTPUT}/results-${side}.txt ${side}_hash)
  file(SIZE ${OUTPUT}/results-${side}.txt ${side}_size)
  message(STATUS "${side}: ${${side}_size} bytes, sha256 ${${side}_hash}")
endforeach()

if(native_hash STREQUAL cross_hash)
  return()
endif()
# cmp (diffutils, part of every Debian system) finds the first difference; a walk through the
# lines in CMake would take minutes.
execute_process(COMMAND cmp ${OUTPUT}/results-native.txt ${OUTPUT}/results-cross.txt
                OUTPUT_VARIABLE difference ERROR_VARIABLE difference OUTPUT_STRIP_TRAILING_WHITESPACE)
set(native_line "(end of output)")
set(cross_line "(end of output)")
if(difference MATCHES "line ([0-9]+)")
  math(EXPR index "${CMAKE_MATCH_1} - 1")
  foreach(side IN ITEMS native cross)
    file(STRINGS ${OUTPUT}/results-${side}.txt lines)
    list(LENGTH lines count)
    if(index LESS count)
      list(GET lines ${index} ${side}_line)
    endif()
  endforeach()
endif()
message(FATAL_ERROR "The results differ: ${difference}\n  native: ${native_line}\n  cross:  ${cross_line}")
