# cmake -DSHELL=shell.html -DPROGRAM=program.js -DPAGE=page.html -P assemble_page.cmake
# Writes the shell with the program inlined where it says {{{ SCRIPT }}}.
file(READ ${SHELL} shell)
file(READ ${PROGRAM} program)
string(FIND "${shell}" "{{{ SCRIPT }}}" at)
if(at LESS 0)
  message(FATAL_ERROR "${SHELL} has no {{{ SCRIPT }}}")
endif()
string(SUBSTRING "${shell}" 0 ${at} head)
math(EXPR rest "${at} + 14")
string(SUBSTRING "${shell}" ${rest} -1 tail)
# A "</script" inside the program would end the element early.
string(REPLACE "</script" "<\\/script" program "${program}")
file(WRITE ${PAGE} "${head}<script>\n${program}</script>${tail}")
