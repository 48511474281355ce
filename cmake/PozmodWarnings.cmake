# Every target of ours compiles with the same warnings; POZMOD_WERROR turns them into errors (CI).
option(POZMOD_WERROR "Treat compiler warnings as errors" OFF)

function(pozmod_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${POZMOD_WERROR}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${POZMOD_WERROR}>:-Werror>)
    endif()
endfunction()
