# The layers of the game's own code, lowest first. A folder of game/ is one library (game_<folder>) and
# belongs to one layer; it links only libraries of the layers below its own. The folders of one layer
# are separated by "|". Below the screens stands the lobby core (lobby_core: the reward popup, the tab
# bar, the top bar, the remaining-time labels), which includes and links none of them. The last layer,
# the screens, is the exception for now: their sources still call each other (the lobby and the screens
# it opens), so they may link each other and a .cpp file may include another screen's header, but a
# screen's header includes no other screen's header (it names another screen's class by a declaration,
# or uses what the core holds), and nothing below them links them.
#
# This file is read both by the build (check_game_layers, on the libraries' links) and by the include
# check in tests/layers (on the sources' #include lines), so that the two hold the same order.
set(GAME_LAYERS
    foundation
    account
    backend_api
    battle_core
    hero
    enemies
    stage
    "modes|story|pvp"
    lobby_core
    "lobby|items|shop|events|castle|social")

# The layer number of each folder: GAME_LAYER_OF_<folder>. The last layer's number is GAME_SCREEN_LAYER.
set(_layer 0)
foreach(entry IN LISTS GAME_LAYERS)
    string(REPLACE "|" ";" folders "${entry}")
    foreach(folder IN LISTS folders)
        set(GAME_LAYER_OF_${folder} ${_layer})
    endforeach()
    set(GAME_SCREEN_LAYER ${_layer})
    math(EXPR _layer "${_layer} + 1")
endforeach()

# Whether folder `from` may use folder `to`: the same folder, a lower layer, or two screens.
function(game_layer_allows from to out)
    set(ok FALSE)
    if(DEFINED GAME_LAYER_OF_${from} AND DEFINED GAME_LAYER_OF_${to})
        set(a ${GAME_LAYER_OF_${from}})
        set(b ${GAME_LAYER_OF_${to}})
        if(from STREQUAL to OR b LESS a OR (a EQUAL GAME_SCREEN_LAYER AND b EQUAL GAME_SCREEN_LAYER))
            set(ok TRUE)
        endif()
    endif()
    set(${out} ${ok} PARENT_SCOPE)
endfunction()

# Whether a header of folder `from` may include a header of folder `to`: as game_layer_allows, except
# that two different screens may not (a screen's header declares another screen's class instead).
function(game_layer_allows_in_header from to out)
    game_layer_allows(${from} ${to} ok)
    if(ok AND NOT from STREQUAL to AND GAME_LAYER_OF_${from} EQUAL GAME_SCREEN_LAYER
       AND GAME_LAYER_OF_${to} EQUAL GAME_SCREEN_LAYER)
        set(ok FALSE)
    endif()
    set(${out} ${ok} PARENT_SCOPE)
endfunction()

# The game_* links of a target, whether it is a static or an interface library.
function(game_links target out)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
        get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    set(result "")
    foreach(link IN LISTS links)
        if(link MATCHES "^game_")
            list(APPEND result ${link})
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Depth-first walk that fails on a link back into the path walked so far.
function(game_walk target path)
    if(target IN_LIST path)
        list(APPEND path ${target})
        list(JOIN path " -> " cycle)
        message(FATAL_ERROR "game libraries link in a cycle: ${cycle}")
    endif()
    list(APPEND path ${target})
    game_links(${target} links)
    foreach(link IN LISTS links)
        game_walk(${link} "${path}")
    endforeach()
endfunction()

# Fails the configuration on the first link that does not go down the layers, naming it, and on any cycle
# of links outside the screens.
function(check_game_layers)
    list(JOIN GAME_LAYERS ", " order)
    string(REPLACE "|" " " order "${order}")
    foreach(entry IN LISTS GAME_LAYERS)
        string(REPLACE "|" ";" folders "${entry}")
        foreach(folder IN LISTS folders)
            if(NOT TARGET game_${folder})
                continue()
            endif()
            game_links(game_${folder} links)
            foreach(link IN LISTS links)
                string(REGEX REPLACE "^game_" "" to "${link}")
                game_layer_allows(${folder} ${to} ok)
                if(NOT ok)
                    message(FATAL_ERROR
                        "game_${folder} links ${link}, which is not in a layer below it (lowest first: ${order})")
                endif()
            endforeach()
            if(NOT GAME_LAYER_OF_${folder} EQUAL GAME_SCREEN_LAYER)
                game_walk(game_${folder} "")
            endif()
        endforeach()
    endforeach()
endfunction()
