# `cmake --install` lays the game out as a desktop game: the program, a menu entry, the icon in
# every size the icon theme uses (drawn at build time from the game's own art), the AppStream
# description for software centres and the manual page. Everything follows the install prefix.
include(GNUInstallDirs)
# Where the two programs go, under the prefix: a distribution puts the game with its games
# (Debian: games, i.e. /usr/games) and the service with the system's daemons (sbin).
set(MARBLIX_INSTALL_GAMEDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Folder of the installed game, under the prefix")
set(MARBLIX_INSTALL_SERVICEDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Folder of the installed service, under the prefix")

set(MARBLIX_APP_ID io.prismora.marblix)
set(MARBLIX_ICON_SIZES 16 22 24 32 48 64 128 256 512)

add_executable(marblix-icons ${CMAKE_SOURCE_DIR}/tools/icons/main.cpp)
target_link_libraries(marblix-icons PRIVATE marblix_game)
marblix_target_options(marblix-icons)

set(MARBLIX_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(_icons ${MARBLIX_ICON_DIR}/${MARBLIX_APP_ID}.svg)
foreach(size ${MARBLIX_ICON_SIZES})
  list(APPEND _icons ${MARBLIX_ICON_DIR}/${MARBLIX_APP_ID}-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${_icons}
  COMMAND marblix-icons ${MARBLIX_ICON_DIR} ${MARBLIX_APP_ID} ${MARBLIX_ICON_SIZES}
  DEPENDS marblix-icons
  COMMENT "Drawing the desktop icons")
add_custom_target(marblix_icons ALL DEPENDS ${_icons})

install(TARGETS marblix RUNTIME DESTINATION ${MARBLIX_INSTALL_GAMEDIR})
if(TARGET marblix-service)  # not in the browser build
  install(TARGETS marblix-service RUNTIME DESTINATION ${MARBLIX_INSTALL_SERVICEDIR})
endif()
install(FILES ${MARBLIX_ICON_DIR}/${MARBLIX_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${MARBLIX_ICON_SIZES})
  install(FILES ${MARBLIX_ICON_DIR}/${MARBLIX_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${MARBLIX_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${MARBLIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/marblix.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/docs/marblix-service.8 DESTINATION ${CMAKE_INSTALL_MANDIR}/man8)
# The licences: the project's, and that of the font the browser build carries (the desktop game
# uses the system's copy of it).
install(FILES ${CMAKE_SOURCE_DIR}/COPYING ${CMAKE_SOURCE_DIR}/NEWS ${CMAKE_SOURCE_DIR}/LICENSES/OFL-1.1.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The menu entry starts the program where it was installed, so an install under a prefix that is
# not on PATH (~/.local, /opt/marblix) starts from the menu all the same. The prefix is the one
# given to `cmake --install --prefix`, read when installing.
if(IS_ABSOLUTE "${MARBLIX_INSTALL_GAMEDIR}")
  set(_bin_expr "${MARBLIX_INSTALL_GAMEDIR}/marblix")
else()
  set(_bin_expr "\${CMAKE_INSTALL_PREFIX}/${MARBLIX_INSTALL_GAMEDIR}/marblix")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
  set(_apps_expr "${CMAKE_INSTALL_DATADIR}/applications")
else()
  set(_apps_expr "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications")
endif()
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/desktop/${MARBLIX_APP_ID}.desktop.in\" _entry)
  string(REPLACE \"@MARBLIX_BINARY@\" \"${_bin_expr}\" _entry \"\${_entry}\")
  set(_apps \"\$ENV{DESTDIR}${_apps_expr}\")
  message(STATUS \"Installing: \${_apps}/${MARBLIX_APP_ID}.desktop\")
  file(MAKE_DIRECTORY \"\${_apps}\")
  file(WRITE \"\${_apps}/${MARBLIX_APP_ID}.desktop\" \"\${_entry}\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_apps}/${MARBLIX_APP_ID}.desktop\")
")

if(MARBLIX_BUILD_TESTS)
  # The install tree as a user would get it, checked by the desktop's own validators.
  add_test(NAME InstallTree.ValidatesAsADesktopGame
           COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DAPP_ID=${MARBLIX_APP_ID}
                   "-DSIZES=${MARBLIX_ICON_SIZES}" -DGAMEDIR=${MARBLIX_INSTALL_GAMEDIR}
                   -DSERVICEDIR=${MARBLIX_INSTALL_SERVICEDIR} -P ${CMAKE_SOURCE_DIR}/cmake/check_install.cmake)
  set_tests_properties(InstallTree.ValidatesAsADesktopGame PROPERTIES TIMEOUT 120)
endif()
