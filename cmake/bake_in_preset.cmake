# cmake -DSOURCE_DIR=... -DPRESET=default -P bake_in_preset.cmake: configures build/PRESET if it is not yet,
# then builds its bake tool, assets and icons (nothing else of it).
function(run)
  execute_process(COMMAND ${ARGV} WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    list(JOIN ARGV " " command)
    message(FATAL_ERROR "${command} failed (${code})")
  endif()
endfunction()
if(NOT EXISTS ${SOURCE_DIR}/build/${PRESET}/build.ninja)
  run(${CMAKE_COMMAND} --preset ${PRESET})
endif()
run(${CMAKE_COMMAND} --build --preset ${PRESET} --target bake assets icons)
