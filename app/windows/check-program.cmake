# Checks the built Windows program from outside, as Windows would see the file: a GUI program
# that needs no DLL but the system's, whose first icon group is id 1 (the icon shown for the
# file and loaded as the window's), with version information naming VERSION and a manifest that
# asks for the current common controls and per-monitor DPI awareness.
# usage: cmake -DOBJDUMP=... -DPROGRAM=pozmod.exe -DVERSION=x.y.z -P check-program.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
set(faults "")

if(NOT headers MATCHES "Subsystem[ \t]+00000002[ \t]+\\(Windows GUI\\)")
    list(APPEND faults "not a GUI program: it would open a console window")
endif()

# The DLLs of Windows itself; anything else would have to be shipped beside the program.
set(system_dlls advapi32 comctl32 comdlg32 gdi32 imm32 kernel32 msvcrt ole32 oleaut32 shell32
    shlwapi user32 uxtheme version)
string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${headers}")
foreach(line ${dlls})
    string(REGEX REPLACE "DLL Name: (.+)\\.[dD][lL][lL]$" "\\1" dll "${line}")
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST system_dlls AND NOT dll MATCHES "^api-ms-win-")
        list(APPEND faults "needs a DLL that is not part of Windows: ${line}")
    endif()
endforeach()

# The resource directory: type entries are indented three spaces, their name entries five.
set(resources "")
string(REGEX REPLACE ".*The \\.rsrc Resource Directory section:\n" "" tree "${headers}")
string(REPLACE "\n" ";" tree "${tree}")
foreach(line ${tree})
    if(line MATCHES "^[0-9a-f]+   Entry: ID: 0x0*([0-9a-f]+),")
        set(type ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[0-9a-f]+     Entry: ID: 0x0*([0-9a-f]+),")
        list(APPEND resources "${type}:${CMAKE_MATCH_1}")
    endif()
endforeach()
list(FILTER resources INCLUDE REGEX "^e:") # RT_GROUP_ICON, in the order Windows reads them
set(first_icon_group none)
if(resources)
    list(GET resources 0 first_icon_group)
endif()
if(NOT first_icon_group STREQUAL "e:1")
    list(APPEND faults "the first icon group is not id 1 (icon groups: ${resources})")
endif()

# Texts in the resources: the manifest is UTF-8, the version strings UTF-16LE.
file(READ ${PROGRAM} content HEX)
function(utf16_hex text out)
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
    set(${out} ${hex} PARENT_SCOPE)
endfunction()
foreach(text "Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"" "PerMonitorV2" "asInvoker")
    string(HEX "${text}" hex)
    string(FIND "${content}" "${hex}" at)
    if(at EQUAL -1)
        list(APPEND faults "the manifest lacks ${text}")
    endif()
endforeach()
# A version string is its key, the key's terminating zero, padding to four bytes, then the value.
foreach(pair "ProductVersion=${VERSION}" "FileVersion=${VERSION}" "ProductName=Pozmod"
             "OriginalFilename=pozmod.exe")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 key)
    list(GET pair 1 value)
    utf16_hex("${key}" key_hex)
    utf16_hex("${value}" value_hex)
    if(NOT content MATCHES "${key_hex}0000(0000)?${value_hex}0000")
        list(APPEND faults "the version information lacks ${key} ${value}")
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "${PROGRAM}:\n  ${text}")
endif()
message(STATUS "${PROGRAM}: GUI program, system DLLs only, icon group 1, version ${VERSION}, manifest")
