# Fails when code includes a folder above it: the engine includes nothing of game/ or content/; a folder
# of game/ includes only itself and the folders of the layers below its own (cmake/game_layers.cmake),
# and never content/. Every offending line is named with its file.
#
#   cmake -DSOURCE_ROOT=<repository> [-DLAYERS_FILE=<file>] -P check_includes.cmake
#
# LAYERS_FILE defaults to the repository's cmake/game_layers.cmake.
if(NOT SOURCE_ROOT)
    message(FATAL_ERROR "check_includes: SOURCE_ROOT is not set")
endif()
if(NOT LAYERS_FILE)
    set(LAYERS_FILE "${CMAKE_CURRENT_LIST_DIR}/../../cmake/game_layers.cmake")
endif()
include("${LAYERS_FILE}")

set(faults "")
function(check_folder folder)
    file(GLOB_RECURSE files "${SOURCE_ROOT}/${folder}/*.h" "${SOURCE_ROOT}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(game|content)/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
            set(ok FALSE)
            if(folder MATCHES "^game/(.*)$" AND path MATCHES "^game/([^/]+)/")
                string(REGEX REPLACE "^game/" "" from "${folder}")
                string(REGEX REPLACE "^game/([^/]+)/.*$" "\\1" to "${path}")
                game_layer_allows(${from} ${to} ok)
            endif()
            if(NOT ok)
                file(RELATIVE_PATH name "${SOURCE_ROOT}" "${file}")
                set(faults "${faults};${name}: #include \"${path}\"" PARENT_SCOPE)
                set(faults "${faults};${name}: #include \"${path}\"")
            endif()
        endforeach()
    endforeach()
endfunction()

check_folder(engine)
foreach(entry IN LISTS GAME_LAYERS)
    string(REPLACE "|" ";" folders "${entry}")
    foreach(folder IN LISTS folders)
        check_folder(game/${folder})
    endforeach()
endforeach()

list(FILTER faults EXCLUDE REGEX "^$")
if(faults)
    list(REMOVE_DUPLICATES faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "upward includes:\n  ${text}")
endif()
message(STATUS "layers include only downward")
