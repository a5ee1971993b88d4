# Helpers that turn a source folder into a library target and a test folder into a test program.
# Sources are globbed so that adding a file needs no CMake edit; CONFIGURE_DEPENDS re-globs on build.

# project_library(NAME DIR [DEPS ...]): a static library from every .cpp under DIR (relative to the
# repository root). With no .cpp yet, it is an INTERFACE target so that dependants still link.
function(project_library name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
        if(ARGN)
            target_link_libraries(${name} PUBLIC ${ARGN})
        endif()
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
        if(ARGN)
            target_link_libraries(${name} INTERFACE ${ARGN})
        endif()
    endif()
endfunction()

# The engine headers that nearly every game and test file includes (directly or through the others).
set(ENGINE_COMMON_HEADERS
    "${PROJECT_SOURCE_DIR}/engine/math/mathf.h" "${PROJECT_SOURCE_DIR}/engine/math/vector2.h"
    "${PROJECT_SOURCE_DIR}/engine/math/vector3.h" "${PROJECT_SOURCE_DIR}/engine/math/quaternion.h"
    "${PROJECT_SOURCE_DIR}/engine/math/color.h" "${PROJECT_SOURCE_DIR}/engine/core/object.h"
    "${PROJECT_SOURCE_DIR}/engine/core/coroutine.h" "${PROJECT_SOURCE_DIR}/engine/core/component.h"
    "${PROJECT_SOURCE_DIR}/engine/core/behaviour.h" "${PROJECT_SOURCE_DIR}/engine/core/ref.h"
    "${PROJECT_SOURCE_DIR}/engine/core/transform.h" "${PROJECT_SOURCE_DIR}/engine/core/game_object.h"
    "${PROJECT_SOURCE_DIR}/engine/core/resources.h" "${PROJECT_SOURCE_DIR}/engine/core/time.h")

# precompile_common_headers(TARGET [HOST [HOST_DEPS ...]]): TARGET compiles against the JSON library and
# the standard headers most files include, precompiled once in HOST (common_pch unless given). Parsing
# them was about a third of the compile time of a file that includes the JSON header. The hosts game_pch
# and game_json_pch (and the test hosts) hold ENGINE_COMMON_HEADERS too; game_pch leaves the JSON
# library out. The host is an object library made by the first call for it, linked to HOST_DEPS so that
# its compile flags are those of the targets that reuse it; a host whose name starts with test_pch precompiles GoogleTest too. One
# precompiled header with the sanitizers on is about 130 MB: a copy per target filled the disk.
# CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without, which shows a file that leans on them instead of
# including what it uses.
function(precompile_common_headers target)
    set(host common_pch)
    set(deps "")
    if(ARGC GREATER 1)
        set(host ${ARGV1})
        list(SUBLIST ARGN 1 -1 deps)
    endif()
    if(NOT TARGET ${host})
        set(source "${CMAKE_BINARY_DIR}/${host}.cpp")
        if(NOT EXISTS "${source}")
            file(WRITE "${source}" "// Compiles the shared precompiled headers; it has no code of its own.\n")
        endif()
        add_library(${host} OBJECT "${source}")
        if(deps)
            target_link_libraries(${host} PRIVATE ${deps})
        endif()
        # The JSON library, except in game_pch: even precompiled it costs each file about half a second
        # (what it instantiates at the end of every file), and most game files never read JSON.
        set(extra "")
        if(NOT host STREQUAL "game_pch")
            list(APPEND extra <nlohmann/json.hpp>)
        endif()
        if(host MATCHES "^test_pch")
            list(APPEND extra <gtest/gtest.h>)
        endif()
        # Hosts that link the engine precompile its core headers too: nearly every game and test file
        # includes them, and parsing them was most of the compile time of a small game file.
        if(host MATCHES "^(test_pch|game_pch|game_json_pch)")
            list(APPEND extra ${ENGINE_COMMON_HEADERS})
        endif()
        target_precompile_headers(${host} PRIVATE <algorithm> <functional> <map> <memory> <optional>
            <string> <vector> ${extra})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# project_tests(NAME DIR [DEPS ...]): one GoogleTest program from every *_test.cpp under DIR, plus the
# shared fixtures of tests/support, registered with ctest as shards (NAME.0, NAME.1, ...): each shard
# runs every K-th test case of the program in one process (GoogleTest's GTEST_TOTAL_SHARDS and
# GTEST_SHARD_INDEX). One process per test case spent most of the test time starting the large,
# instrumented programs; a shard per source file, at most 16, keeps ctest's parallelism. Every test still
# makes its own fresh engine, so cases do not depend on running alone. A single case runs as
# `NAME --gtest_filter=Suite.Case`.
function(project_tests name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*_test.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    # Test programs share one precompiled header; those that compile against SDL (whose flags define
    # _REENTRANT, which the standard headers test) name the window library in NAME_PCH_DEPS and share
    # another.
    if(DEFINED ${name}_PCH_DEPS)
        precompile_common_headers(${name} test_pch_window test_support GTest::gtest ${${name}_PCH_DEPS})
    else()
        precompile_common_headers(${name} test_pch test_support GTest::gtest)
    endif()
    list(LENGTH sources shards)
    if(shards GREATER 16)
        set(shards 16)
    endif()
    # A program of few files but long cases sets NAME_SHARDS before the call.
    if(DEFINED ${name}_SHARDS)
        set(shards ${${name}_SHARDS})
    endif()
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.${shard} COMMAND ${name})
        set_tests_properties(${name}.${shard} PROPERTIES ENVIRONMENT
            "CONTENT_ROOT=${PROJECT_SOURCE_DIR}/content/data;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()

# area_library(NAME [DEPS ...]): project_library for the folder of the calling CMakeLists.txt.
function(area_library name)
    file(RELATIVE_PATH dir "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    project_library(${name} ${dir} ${ARGN})
endfunction()
