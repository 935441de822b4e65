# The window definitions are written in UTF-8 and stored in the program as GBK,
# all windows in one piece.
find_program(ICONV iconv REQUIRED)

# make_window_definitions(<output> <definition files...>)
function(make_window_definitions output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND cat ${ARGN} | ${ICONV} -f UTF-8 -t GBK > ${output}
    DEPENDS ${ARGN}
    COMMENT "Storing window definitions as GBK: ${output}"
    VERBATIM)
endfunction()
