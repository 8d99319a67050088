# Installs the build into a fresh folder under a prefix of its own and checks what a desktop and a
# software centre will read: the menu entry (desktop-file-validate), the AppStream file
# (appstreamcli), the manual page (groff warnings), the icons (every size a PNG of that size) and
# that the menu entry starts the installed program, which answers --version, as does the service.
set(root ${BUILD}/install-check)
file(REMOVE_RECURSE ${root})
set(prefix ${root}/opt/marblix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}${err}")
  endif()
  set(run_output "${out}${err}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

set(entry ${prefix}/share/applications/${APP_ID}.desktop)
set(metainfo ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)
set(man ${prefix}/share/man/man6/marblix.6)
set(service_man ${prefix}/share/man/man8/marblix-service.8)
set(game ${prefix}/${GAMEDIR}/marblix)
set(service ${prefix}/${SERVICEDIR}/marblix-service)
foreach(f ${game} ${service} ${entry} ${metainfo} ${man} ${service_man}
        ${prefix}/share/icons/hicolor/scalable/apps/${APP_ID}.svg ${prefix}/share/doc/marblix/COPYING
        ${prefix}/share/doc/marblix/OFL-1.1.txt)
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

run(desktop-file-validate ${entry})
if(run_output MATCHES "(error|warning):")
  message(FATAL_ERROR "desktop-file-validate:\n${run_output}")
endif()
file(STRINGS ${entry} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${game}")
  message(FATAL_ERROR "the menu entry starts '${exec}', not the installed program")
endif()

run(appstreamcli validate --no-net --pedantic ${metainfo})

foreach(page ${man} ${service_man})
  run(groff -t -man -ww -z ${page})
  if(NOT run_output STREQUAL "")
    message(FATAL_ERROR "manual page ${page}:\n${run_output}")
  endif()
endforeach()

foreach(program ${game} ${service})
  get_filename_component(name ${program} NAME)
  run(${program} --version)
  if(NOT run_output MATCHES "^${name} [0-9]+\\.[0-9]+")
    message(FATAL_ERROR "${program} --version: '${run_output}'")
  endif()
endforeach()

foreach(size ${SIZES})
  set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "no ${size}x${size} icon")
  endif()
  # PNG: the signature, then the IHDR chunk with width and height as 4-byte big-endian numbers.
  file(READ ${png} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 w)
  string(SUBSTRING "${head}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT w EQUAL size OR NOT h EQUAL size)
    message(FATAL_ERROR "${png} is not a ${size}x${size} PNG (${w}x${h})")
  endif()
endforeach()

file(REMOVE_RECURSE ${root})
message(STATUS "install tree under ${prefix}: valid")
