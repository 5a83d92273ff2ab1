# This build bakes nothing itself: its bake tool, assets and icons are those of the build of preset
# PLAYROOM_BAKE_FROM (build/<preset>), brought up to date first. The bake is never sanitized and its output
# does not depend on the build type, so a sanitizer build needs no bake of its own. The targets keep their
# names (bake, assets, icons), so the rest of the tree does not know the difference.
set(PLAYROOM_BAKE_BUILD ${CMAKE_SOURCE_DIR}/build/${PLAYROOM_BAKE_FROM})
set(PLAYROOM_ASSETS_DIR ${PLAYROOM_BAKE_BUILD}/assets)
set(PLAYROOM_BAKE_CHECKS_DIR ${PLAYROOM_BAKE_BUILD}/bake_checks)
set(PLAYROOM_ICONS_DIR ${PLAYROOM_BAKE_BUILD}/icons)

add_executable(bake IMPORTED)
set_target_properties(bake PROPERTIES IMPORTED_LOCATION ${PLAYROOM_BAKE_BUILD}/tools/bake/bake)
# Always run: the other build's own dependencies decide whether anything is baked again.
add_custom_target(assets ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DPRESET=${PLAYROOM_BAKE_FROM}
          -P ${CMAKE_CURRENT_LIST_DIR}/bake_in_preset.cmake
  COMMENT "Baking in build/${PLAYROOM_BAKE_FROM} (this build uses its bake tool, assets and icons)"
  USES_TERMINAL
  VERBATIM)
add_custom_target(icons ALL)
add_dependencies(icons assets)
