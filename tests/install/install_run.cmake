# cmake -DBUILD_DIR=... -DWORK_DIR=... -DBUILD_ASSETS=... -DASSETS_DIR=share/playroom -DBIN_DIR=bin -P install_run.cmake
file(REMOVE_RECURSE ${WORK_DIR})
set(stage ${WORK_DIR}/stage)
set(prefix /opt/playroom-test)
set(root ${stage}${prefix})
set(home ${WORK_DIR}/home)
set(away ${WORK_DIR}/elsewhere)
file(MAKE_DIRECTORY ${home} ${away})

function(check_ok what code out err)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "${what} failed (exit code ${code})\nstdout:\n${out}\nstderr:\n${err}")
  endif()
endfunction()

set(ENV{DESTDIR} ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
unset(ENV{DESTDIR})
check_ok("cmake --install" "${code}" "${out}" "${err}")
foreach(installed ${BIN_DIR}/playroom ${ASSETS_DIR}/.baked share/man/man6/playroom.6.gz
        share/icons/hicolor/48x48/apps/playroom.png share/icons/hicolor/512x512/apps/playroom.png
        share/icons/hicolor/scalable/apps/playroom.svg share/doc/playroom/copyright)
  if(NOT EXISTS ${root}/${installed})
    message(FATAL_ERROR "the install has no ${installed}")
  endif()
endforeach()
file(GLOB desktop ${root}/share/applications/*.desktop)
file(GLOB metainfo ${root}/share/metainfo/*.metainfo.xml)
if(NOT desktop OR NOT metainfo)
  message(FATAL_ERROR "the install has no desktop entry or no metainfo")
endif()
file(GLOB_RECURSE before LIST_DIRECTORIES true ${stage}/*)

# Far from the build, with a home of its own: the program finds its assets from its own folder.
set(ENV{HOME} ${home})
set(ENV{XDG_DATA_HOME} ${home}/data)
execute_process(COMMAND ${root}/${BIN_DIR}/playroom --headless --autoplay --games 2 --seed 7 --log info
                WORKING_DIRECTORY ${away} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
check_ok("the installed playroom --autoplay --games 2" "${code}" "${out}" "${err}")
# One line per game played (finished, or skipped where the game is not built yet; the exit code says so).
string(REGEX MATCHALL "\"scene\":" games "${out}")
list(LENGTH games played)
if(NOT played EQUAL 2)
  message(FATAL_ERROR "expected two games played, got:\n${out}")
endif()
if(NOT err MATCHES "assets folder: ${root}/${ASSETS_DIR}\n")
  message(FATAL_ERROR "the installed program did not read the installed assets:\n${err}")
endif()

# --assets still wins over the install.
execute_process(COMMAND ${root}/${BIN_DIR}/playroom --headless --frames 2 --log info --assets ${BUILD_ASSETS}
                WORKING_DIRECTORY ${away} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
check_ok("the installed playroom --assets" "${code}" "${out}" "${err}")
if(NOT err MATCHES "assets folder: ${BUILD_ASSETS}\n")
  message(FATAL_ERROR "--assets did not override the installed assets:\n${err}")
endif()

# Nothing written inside the prefix, nothing left in the working folder; progress goes to XDG_DATA_HOME.
file(GLOB_RECURSE after LIST_DIRECTORIES true ${stage}/*)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the installed program changed its install folder")
endif()
file(GLOB left ${away}/*)
if(left)
  message(FATAL_ERROR "the installed program wrote into its working folder: ${left}")
endif()
if(NOT EXISTS ${home}/data/playroom/store.txt)
  message(FATAL_ERROR "no saved progress in ${home}/data/playroom")
endif()
