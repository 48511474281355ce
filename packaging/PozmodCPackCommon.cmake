# What the Debian package and the Windows packages share: their name and maker, stripped programs,
# and folders made 0755 as cpack installs into its staging folder, whatever the builder's umask
# (under 0002 they would be 0775, and lintian warns of each in a .deb).
set(CPACK_PACKAGE_NAME pozmod)
set(CPACK_PACKAGE_VENDOR "Pozmod developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator of Serbian payment reference numbers (model 97)")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
