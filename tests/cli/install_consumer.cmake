# Installs the library of a build tree into a fresh prefix, then configures, builds and runs the
# outside example against it, as a project that only has the installed package would.
#   cmake -DBUILD_DIR=<build tree> -DSOURCE_DIR=<source tree> -DWORK_DIR=<scratch> [-DGENERATOR=Ninja]
#         [-DCXX_COMPILER=c++] [-DCXX_FLAGS=...] [-DLINKER_FLAGS=...] -P install_consumer.cmake
# A cross build passes its toolchain file, the suffix of its programs and the emulator that runs
# them: -DTOOLCHAIN_FILE=... -DEXECUTABLE_SUFFIX=.exe -DEMULATOR=...
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGV}\n${out}\n${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component core)

set(generator_args)
if(GENERATOR)
    set(generator_args -G ${GENERATOR})
endif()
if(TOOLCHAIN_FILE)
    # The toolchain confines the search for packages to its root paths; the prefix becomes one.
    list(APPEND generator_args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE} -DCMAKE_FIND_ROOT_PATH=${prefix})
elseif(CXX_COMPILER)
    list(APPEND generator_args -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
endif()
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/consumer -B ${WORK_DIR}/build ${generator_args}
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=${prefix}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${EMULATOR} ${WORK_DIR}/build/consumer${EXECUTABLE_SUFFIX})
string(REPLACE "\r\n" "\n" output "${output}") # a Windows program's text output

set(expected "11AB12C\n69000014231000101001\nvalid\ninvalid: wrong control number 21, expected 20\n")
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "the example printed\n${output}\ninstead of\n${expected}")
endif()
message(STATUS "example built against ${prefix} and ran as expected")
