# Fails when any program in PROGRAMS (a list) has a runpath or rpath with an
# empty entry or one that is relative, both of which the loader resolves
# against the current directory.
find_program(READELF readelf REQUIRED)
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${READELF} -dW ${program} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${program}")
  endif()
  string(REGEX MATCHALL "\\((RPATH|RUNPATH)\\)[^\n]*\\[[^]\n]*\\]" entries "${dynamic}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" path "${entry}")
    # Pad with separators so that an empty first or last entry shows as "::".
    if(":${path}:" MATCHES "::" OR ":${path}:" MATCHES ":[^/$:]")
      message(FATAL_ERROR "${program} searches the current directory for libraries: ${entry}")
    endif()
  endforeach()
endforeach()
