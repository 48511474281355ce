# GoogleTest for the tests, and one way to register a test program. A native build uses the
# installed GoogleTest and lists each test case; a cross build compiles GoogleTest from the
# sources Debian installs and runs each test program as one test, under the build's emulator,
# because listing the cases would start Wine for every program at build time.
if(CMAKE_CROSSCOMPILING)
    set(POZMOD_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(${POZMOD_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    foreach(lib gtest gtest_main gmock gmock_main)
        if(NOT TARGET GTest::${lib})
            add_library(GTest::${lib} ALIAS ${lib})
        endif()
    endforeach()
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

function(pozmod_add_gtest target)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES TIMEOUT 300)
    else()
        gtest_discover_tests(${target})
    endif()
endfunction()

# Registers a test program that runs for long as SHARDS tests, each running its share of the
# program's cases (GoogleTest's own sharding), so that ctest runs the shares side by side:
#   pozmod_add_test_shards(NAME name SHARDS n COMMAND program [args...]
#                          [ENVIRONMENT var=value...] [PROPERTIES property value...])
# The tests are name.1of<n> to name.<n>of<n>; a case fails its share as it would fail the whole.
function(pozmod_add_test_shards)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;SHARDS" "COMMAND;ENVIRONMENT;PROPERTIES")
    foreach(index RANGE 1 ${arg_SHARDS})
        set(test ${arg_NAME}.${index}of${arg_SHARDS})
        math(EXPR shard "${index} - 1")
        set(environment ${arg_ENVIRONMENT} GTEST_TOTAL_SHARDS=${arg_SHARDS} GTEST_SHARD_INDEX=${shard})
        add_test(NAME ${test} COMMAND ${arg_COMMAND})
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}" ${arg_PROPERTIES})
    endforeach()
endfunction()

# Registers a QTest program as one test per test function, named target.function, so that ctest
# can pick one (ctest -R) and runs them side by side. The functions are listed by the program
# itself (-functions) after each build, as gtest_discover_tests lists GoogleTest's cases:
#   pozmod_add_qtest(target [ENVIRONMENT var=value...])
function(pozmod_add_qtest target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENVIRONMENT")
    set(listed ${CMAKE_CURRENT_BINARY_DIR}/${target}_functions.cmake)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -D "PROGRAM=$<TARGET_FILE:${target}>" -D "PREFIX=${target}"
            -D "ENVIRONMENT=${arg_ENVIRONMENT}" -D "OUTPUT=${listed}"
            -P ${POZMOD_QTEST_LIST_SCRIPT}
        BYPRODUCTS ${listed}
        VERBATIM)
    # Before the first build there is nothing to list: a test that says so stands in.
    file(WRITE ${include}
        "if(EXISTS \"${listed}\")\n"
        "    include(\"${listed}\")\n"
        "else()\n"
        "    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
set(POZMOD_QTEST_LIST_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/PozmodQtestList.cmake)
