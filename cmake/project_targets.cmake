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

# precompile_common_headers(TARGET [HEADERS ...]): the JSON library and the standard headers most files
# include, plus HEADERS, precompiled once for TARGET. Parsing them was about a third of the compile time
# of a file that includes the JSON header. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without, which
# shows a file that leans on them instead of including what it uses.
function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp> <algorithm> <functional> <map>
        <memory> <optional> <string> <vector> ${ARGN})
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
    precompile_common_headers(${name} <gtest/gtest.h>)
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
