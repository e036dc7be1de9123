# Installs the build into a scratch prefix outside the tree and plays the installed game from
# another scratch folder: the files land where the distribution's games keep theirs, the menu
# entry's command starts a game that saves in the player's data folder, the game reads the data
# installed beside it (a broken installed city stops it, though the source tree's is intact) and
# COURIER_ASSETS still wins. Run as:
#   cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<repo> -DBINDIR=games -DDATADIR=share/games/courier-city
#         -DAPP_ID=<id> -DVERSION=<x.y.z> -P CheckInstall.cmake
set(temp "$ENV{TMPDIR}")
if(NOT temp)
  set(temp /tmp)
endif()
string(RANDOM LENGTH 10 tag)
set(scratch ${temp}/courier-install-${tag})
set(prefix ${scratch}/prefix)
set(home ${scratch}/home)
set(play ${scratch}/play)
file(MAKE_DIRECTORY ${home} ${play})

function(fail message)
  file(REMOVE_RECURSE ${scratch})
  message(FATAL_ERROR "${message}")
endfunction()

# Runs the installed game in the play folder with HOME in the scratch folder and no display, so a
# run on the default data folder can never touch a real save. Sets <out>_status, _out and _err.
function(run_game out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_DATA_HOME
            --unset=COURIER_ASSETS HOME=${home} "PATH=${prefix}/${BINDIR}:$ENV{PATH}" ${ARGN}
    WORKING_DIRECTORY ${play}
    RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 60)
  set(${out}_status "${status}" PARENT_SCOPE)
  set(${out}_out "${stdout}" PARENT_SCOPE)
  set(${out}_err "${stderr}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE stderr)
if(NOT status EQUAL 0)
  fail("cmake --install failed (${status}): ${stderr}")
endif()

set(data ${prefix}/${DATADIR})
foreach(file ${BINDIR}/courier-city ${DATADIR}/city.json ${DATADIR}/tuning.json ${DATADIR}/build-settings.json
             share/applications/courier-city.desktop share/icons/hicolor/256x256/apps/courier-city.png
             share/icons/hicolor/scalable/apps/courier-city.svg share/metainfo/${APP_ID}.metainfo.xml
             share/man/man6/courier-city.6.gz share/doc/courier-city/copyright)
  if(NOT EXISTS ${prefix}/${file})
    fail("not installed: ${file}")
  endif()
endforeach()

# The icon theme files its PNGs by size: the 256 px folder must hold a 256 x 256 picture.
file(READ ${prefix}/share/icons/hicolor/256x256/apps/courier-city.png header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$"
   OR NOT CMAKE_MATCH_1 STREQUAL "00000100" OR NOT CMAKE_MATCH_2 STREQUAL "00000100")
  fail("the hicolor 256x256 icon is not a 256 x 256 PNG (header ${header})")
endif()

run_game(version ${prefix}/${BINDIR}/courier-city --version)
if(NOT version_status EQUAL 0 OR NOT version_out STREQUAL "courier-city ${VERSION}\n")
  fail("--version: status ${version_status}, printed '${version_out}' ${version_err}")
endif()

# The menu entry's command, as the desktop starts it, with no display: a headless minute.
file(STRINGS ${prefix}/share/applications/courier-city.desktop exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=" "" exec "${exec}")
separate_arguments(exec UNIX_COMMAND "${exec}")
run_game(menu ${exec})
if(NOT menu_status EQUAL 0 OR NOT menu_out MATCHES "^Headless run: 60.00 s of game time")
  fail("the menu entry's command '${exec}': status ${menu_status}\n${menu_out}${menu_err}")
endif()
string(FIND "${menu_err}" "Game data: '${data}'" at)
if(at EQUAL -1)
  fail("the installed game did not read its installed data ${data}:\n${menu_err}")
endif()
if(NOT EXISTS ${home}/.local/share/courier-city/prefs.sqlite3)
  fail("the menu entry's game left no save in ${home}/.local/share/courier-city")
endif()

run_game(overridden ${CMAKE_COMMAND} -E env COURIER_ASSETS=${SOURCE_DIR}/assets ${prefix}/${BINDIR}/courier-city
         --headless --seconds 1 --data-dir override)
string(FIND "${overridden_err}" "Game data: '${SOURCE_DIR}/assets'" at)
if(NOT overridden_status EQUAL 0 OR at EQUAL -1)
  fail("COURIER_ASSETS did not override the installed data: status ${overridden_status}\n${overridden_err}")
endif()

file(WRITE ${data}/city.json "{\"districts\": []}")
run_game(broken ${prefix}/${BINDIR}/courier-city --headless --seconds 1 --data-dir broken)
if(NOT broken_status EQUAL 1 OR NOT broken_err MATCHES "city.json")
  fail("a broken installed city did not stop the game: status ${broken_status}\n${broken_err}")
endif()

file(REMOVE_RECURSE ${scratch})
