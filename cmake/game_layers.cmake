# The layers of the game's own code, lowest first. A folder of game/ is one library (game_<folder>) and
# belongs to one layer; it links and includes only folders of the layers below its own. The folders of one
# layer are separated by "|" and use nothing of each other. Below the screens stands the lobby core
# (lobby_core: the reward popup, the tab bar, the top bar, the remaining-time labels, the hooks the screens
# set for each other); then the screens, each above the screens it opens: the item and hero pages; the
# shop, the plaza and the castle; the events and missions; and the lobby root, which opens them all. A
# lower screen reaches a higher one only through a hook that the higher one sets.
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
    items
    "shop|social|castle"
    events
    lobby)

# The layer number of each folder: GAME_LAYER_OF_<folder>.
set(_layer 0)
foreach(entry IN LISTS GAME_LAYERS)
    string(REPLACE "|" ";" folders "${entry}")
    foreach(folder IN LISTS folders)
        set(GAME_LAYER_OF_${folder} ${_layer})
    endforeach()
    math(EXPR _layer "${_layer} + 1")
endforeach()

# Whether folder `from` may use folder `to`: the same folder or a lower layer.
function(game_layer_allows from to out)
    set(ok FALSE)
    if(DEFINED GAME_LAYER_OF_${from} AND DEFINED GAME_LAYER_OF_${to})
        set(a ${GAME_LAYER_OF_${from}})
        set(b ${GAME_LAYER_OF_${to}})
        if(from STREQUAL to OR b LESS a)
            set(ok TRUE)
        endif()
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
# of links.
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
            game_walk(game_${folder} "")
        endforeach()
    endforeach()
endfunction()
