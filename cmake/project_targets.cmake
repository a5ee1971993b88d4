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

# project_tests(NAME DIR [DEPS ...]): one GoogleTest program from every *_test.cpp under DIR, plus the
# shared fixtures of tests/support, registered with ctest.
function(project_tests name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*_test.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "CONTENT_ROOT=${PROJECT_SOURCE_DIR}/content/data")
endfunction()

# area_library(NAME [DEPS ...]): project_library for the folder of the calling CMakeLists.txt.
function(area_library name)
    file(RELATIVE_PATH dir "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    project_library(${name} ${dir} ${ARGN})
endfunction()
