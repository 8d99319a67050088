cmake_minimum_required(VERSION 3.20)
# Writes OUT, a header defining MARBLIX_VERSION_TEXT: VERSION, then git's description of SRC's
# commit in brackets when SRC is the top of a git checkout (none from a source tarball).
set(text "${VERSION}")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SRC} rev-parse --show-toplevel RESULT_VARIABLE rc OUTPUT_VARIABLE top
                  ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(rc EQUAL 0)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SRC}" src)
  endif()
  if(rc EQUAL 0 AND top STREQUAL src)
    execute_process(COMMAND ${GIT} -C ${SRC} describe --always --dirty --tags RESULT_VARIABLE rc
                    OUTPUT_VARIABLE described ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(rc EQUAL 0 AND NOT described STREQUAL "")
      set(text "${text} (git ${described})")
    endif()
  endif()
endif()
file(CONFIGURE OUTPUT ${OUT} CONTENT "#pragma once\n#define MARBLIX_VERSION_TEXT \"@text@\"\n" @ONLY)
