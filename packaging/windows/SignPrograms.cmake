# Run by cpack once the programs are staged (stripped) and before they are packed: signs each
# with packaging/windows/sign.sh, which signs only where the releaser names a key.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe")
list(SORT programs)
if(programs)
    execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/sign.sh" ${programs}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
