# Run by pozmod_add_qtest after a build: lists PROGRAM's test functions (-functions) and writes
# OUTPUT, a file ctest includes, with one test per function, named PREFIX.function, each run with
# ENVIRONMENT (a list of var=value).
foreach(setting IN LISTS ENVIRONMENT)
    string(REGEX MATCH "^([^=]+)=(.*)$" matched "${setting}")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
endforeach()
# A sanitizer build's program is only listing: leaks at its exit are the tests' to find.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND ${PROGRAM} -functions
    RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -functions failed (${status}):\n${listing}${errors}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listing}")
if(NOT functions)
    message(FATAL_ERROR "${PROGRAM} -functions listed no test function:\n${listing}${errors}")
endif()
set(script "")
foreach(function IN LISTS functions)
    string(REPLACE "()" "" function "${function}")
    set(name "${PREFIX}.${function}")
    string(APPEND script "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[${function}]==])\n")
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
endforeach()
file(WRITE "${OUTPUT}" "${script}")
