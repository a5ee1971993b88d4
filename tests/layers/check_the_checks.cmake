# The layer checks themselves: a planted upward include and a planted upward link are refused, each named,
# and the same trees without them pass; the screens are layers like the others, so a screen that includes
# or links a screen above it or beside it in its layer is refused too.
#
#   cmake -DSOURCE_ROOT=<repository> -DWORK_DIR=<scratch folder> -P check_the_checks.cmake
set(layers "${SOURCE_ROOT}/cmake/game_layers.cmake")
set(include_check "${SOURCE_ROOT}/tests/layers/check_includes.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")

function(expect_include_check tree expect_failure expected_text)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${tree} -DLAYERS_FILE=${layers} -P ${include_check}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(expect_failure AND rc EQUAL 0)
        message(FATAL_ERROR "the include check passed a planted upward include in ${tree}")
    endif()
    if(NOT expect_failure AND NOT rc EQUAL 0)
        message(FATAL_ERROR "the include check refused a clean tree ${tree}:\n${err}")
    endif()
    if(expected_text)
        string(FIND "${err}" "${expected_text}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the include check did not name \"${expected_text}\":\n${err}")
        endif()
    endif()
endfunction()

# PLANTED goes into the hero's links, into the lobby core's when a fifth argument CORE is given, or into
# the shop's when it is SHOP.
function(expect_link_check name planted expect_failure expected_text)
    set(option -DPLANTED_LINK=${planted})
    if(ARGV4 STREQUAL "CORE")
        set(option -DPLANTED_CORE_LINK=${planted})
    elseif(ARGV4 STREQUAL "SHOP")
        set(option -DPLANTED_SHOP_LINK=${planted})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_ROOT}/tests/layers/planted_links -B ${WORK_DIR}/${name}
                            -DLAYERS_FILE=${layers} ${option}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(expect_failure AND rc EQUAL 0)
        message(FATAL_ERROR "the link check passed a planted link to ${planted}")
    endif()
    if(NOT expect_failure AND NOT rc EQUAL 0)
        message(FATAL_ERROR "the link check refused the clean libraries:\n${err}")
    endif()
    if(expected_text)
        string(FIND "${err}" "${expected_text}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the link check did not name \"${expected_text}\":\n${err}")
        endif()
    endif()
endfunction()

# A tree whose hero includes the battle core and whose stage includes the hero passes.
set(clean "${WORK_DIR}/clean")
file(WRITE "${clean}/game/battle_core/battle_stage.h" "#pragma once\n")
file(WRITE "${clean}/game/hero/player.cpp" "#include \"game/hero/player.h\"\n#include \"game/battle_core/battle_stage.h\"\n")
file(WRITE "${clean}/game/stage/run.cpp" "#include \"game/hero/player.h\"\n")
file(WRITE "${clean}/game/lobby/a.cpp" "#include \"game/shop/b.h\"\n#include \"game/events/c.h\"\n")
file(WRITE "${clean}/game/shop/b.cpp" "#include \"game/items/inventory.h\"\n#include \"game/lobby_core/tabs.h\"\n")
file(WRITE "${clean}/game/lobby_core/tabs.h" "#include \"game/foundation/hooks/hook.h\"\n")
file(WRITE "${clean}/game/events/c.h" "#include \"game/lobby_core/tabs.h\"\n#include \"game/events/d.h\"\n")
expect_include_check("${clean}" FALSE "")

# The hero including the stage, the enemies including a screen, and the engine including the game are named.
set(planted "${WORK_DIR}/planted")
file(COPY "${clean}/" DESTINATION "${planted}")
file(WRITE "${planted}/game/hero/bad.cpp" "#include \"game/stage/game_manager.h\"\n")
file(WRITE "${planted}/game/enemies/bad.h" "  #  include \"game/lobby/lobby_manager.h\"\n")
file(WRITE "${planted}/engine/core/bad.cpp" "#include \"game/foundation/hooks/hook.h\"\n")
expect_include_check("${planted}" TRUE "game/hero/bad.cpp: #include \"game/stage/game_manager.h\"")
expect_include_check("${planted}" TRUE "game/enemies/bad.h: #include \"game/lobby/lobby_manager.h\"")
expect_include_check("${planted}" TRUE "engine/core/bad.cpp: #include \"game/foundation/hooks/hook.h\"")

# A screen including the lobby root or a screen of a higher layer, a screen including one beside it in its
# layer, and the lobby core including a screen, are named, from a .cpp file as from a header; the lobby
# including the screens it opens stays allowed (the clean tree above).
set(screens "${WORK_DIR}/screens")
file(COPY "${clean}/" DESTINATION "${screens}")
file(WRITE "${screens}/game/shop/bad.cpp" "#include \"game/lobby/lobby_manager.h\"\n")
file(WRITE "${screens}/game/items/bad.h" "#pragma once\n#include \"game/events/mission_manager.h\"\n")
file(WRITE "${screens}/game/social/bad.cpp" "#include \"game/shop/shop_manager.h\"\n")
file(WRITE "${screens}/game/lobby_core/bad.cpp" "#include \"game/lobby/lobby_manager.h\"\n")
expect_include_check("${screens}" TRUE "game/shop/bad.cpp: #include \"game/lobby/lobby_manager.h\"")
expect_include_check("${screens}" TRUE "game/items/bad.h: #include \"game/events/mission_manager.h\"")
expect_include_check("${screens}" TRUE "game/social/bad.cpp: #include \"game/shop/shop_manager.h\"")
expect_include_check("${screens}" TRUE "game/lobby_core/bad.cpp: #include \"game/lobby/lobby_manager.h\"")

# The libraries linked downward pass; the hero linking the stage (a cycle too) or a screen is named.
expect_link_check(clean "" FALSE "")
expect_link_check(up game_stage TRUE "game_hero links game_stage, which is not in a layer below it")
expect_link_check(screen game_lobby TRUE "game_hero links game_lobby, which is not in a layer below it")
expect_link_check(core_up game_lobby TRUE "game_lobby_core links game_lobby, which is not in a layer below it"
                  CORE)
# A screen linking the lobby root (a cycle too) or the screen beside it in its layer is named.
expect_link_check(shop_up game_lobby TRUE "game_shop links game_lobby, which is not in a layer below it" SHOP)
expect_link_check(shop_side game_social TRUE "game_shop links game_social, which is not in a layer below it"
                  SHOP)
message(STATUS "the layer checks refuse planted upward links and includes")
