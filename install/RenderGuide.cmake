# SPDX-License-Identifier: GPL-3.0-or-later
# Renders one page of the user guide from Markdown into a page of its own:
#   cmake -DCMARK=… -DINPUT=x.md -DOUTPUT=x.html -DTEMPLATE=guide.html.in -DLANG=en -P RenderGuide.cmake
# Links to the other pages (user-guide.*.md) become links to their HTML.
file(READ ${INPUT} markdown)
string(REGEX MATCH "^# ([^\n]*)" heading "${markdown}")
set(TITLE "${CMAKE_MATCH_1}")
# --unsafe keeps the anchors the headings carry for the table of contents.
execute_process(COMMAND ${CMARK} --to html --unsafe --extension table --extension autolink ${INPUT}
                OUTPUT_VARIABLE BODY RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${CMARK} could not render ${INPUT}")
endif()
string(REGEX REPLACE "(user-guide\\.[A-Za-z-]+)\\.md" "\\1.html" BODY "${BODY}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
