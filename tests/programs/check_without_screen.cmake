# A window program started where no screen can be opened ends with exit
# status 1 and a Russian sentence, not with an abort and a core dump.
foreach(program IN LISTS PROGRAMS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY DISPLAY=:65000 QT_QPA_PLATFORM=xcb ${program}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT status STREQUAL "1")
    message(FATAL_ERROR "${program} without a screen: exit status «${status}», expected 1\n${err}")
  endif()
  if(NOT err MATCHES "окно не открыть — нет доступа к графическому экрану \\(DISPLAY: «:65000», WAYLAND_DISPLAY: не задан\\)")
    message(FATAL_ERROR "${program} without a screen said:\n${err}")
  endif()
endforeach()
