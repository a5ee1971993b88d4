# Fails when a lower layer includes a folder above it: the engine includes nothing of game/ or content/;
# game/foundation includes only itself; game/account foundation and itself; game/backend_api those and
# itself. Every offending line is named with its file.
#
#   cmake -DSOURCE_ROOT=<repository> -P check_includes.cmake
if(NOT SOURCE_ROOT)
    message(FATAL_ERROR "check_includes: SOURCE_ROOT is not set")
endif()

set(layers engine game/foundation game/account game/backend_api)
set(allowed_engine "")
set(allowed_game/foundation "game/foundation")
set(allowed_game/account "game/foundation;game/account")
set(allowed_game/backend_api "game/foundation;game/account;game/backend_api")

set(faults "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE files "${SOURCE_ROOT}/${layer}/*.h" "${SOURCE_ROOT}/${layer}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(game|content)/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
            set(ok FALSE)
            foreach(folder IN LISTS allowed_${layer})
                string(FIND "${path}" "${folder}/" at)
                if(at EQUAL 0)
                    set(ok TRUE)
                endif()
            endforeach()
            if(NOT ok)
                file(RELATIVE_PATH name "${SOURCE_ROOT}" "${file}")
                list(APPEND faults "${name}: #include \"${path}\"")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "upward includes:\n  ${text}")
endif()
message(STATUS "layers include only downward")
