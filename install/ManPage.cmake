# SPDX-License-Identifier: GPL-3.0-or-later
# Turns the manual page's scdoc source into roff:
#   cmake -DSCDOC=/usr/bin/scdoc -DINPUT=kd72.1.scd -DOUTPUT=kd72.1 -P ManPage.cmake
execute_process(COMMAND ${SCDOC} INPUT_FILE ${INPUT} OUTPUT_FILE ${OUTPUT} ERROR_VARIABLE error RESULT_VARIABLE failed)
if(failed)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "scdoc could not read ${INPUT}: ${error}")
endif()
