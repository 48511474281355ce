# The Debian package `pozmod`: the window, pozmod-cli and the desktop files, for an office machine.
# The library's headers, static library and CMake package (install component `core`) stay out:
# a developer installs them from the source tree with `cmake --install <build> --component core`.
# Build it with `cpack -G DEB` in the build directory, after the build.
include(${CMAKE_CURRENT_LIST_DIR}/PozmodCPackCommon.cmake)
set(CPACK_PACKAGE_CONTACT "Pozmod developers <dev@pozmod.invalid>")
# Lines of at most 79 characters, as Debian's tools want them; an empty line parts paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
    "Pozmod computes the reference number (poziv na broj) of a Serbian payment
order under model 97: the two-digit control number (ISO 7064 MOD 97-10)
followed by the data it was computed from. The data is either free text or
the five budget classifier codes.

The package holds the calculator window (pozmod) and the same calculation on
the command line (pozmod-cli), which computes and checks reference numbers in
bulk.")

if(NOT CPACK_GENERATOR)
    set(CPACK_GENERATOR TGZ)
    find_program(POZMOD_DPKG_DEB dpkg-deb)
    mark_as_advanced(POZMOD_DPKG_DEB)
    if(POZMOD_DPKG_DEB)
        set(CPACK_GENERATOR DEB)
    endif()
endif()

# One package of the run-time components: the window (installed without a component name, hence
# Unspecified), pozmod-cli, the desktop files and the copyright and changelog.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified cli desktop doc)

set(CPACK_DEBIAN_PACKAGE_NAME pozmod)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps (dpkg-dev) adds the libraries the programs link, Qt 6 among them; the layout of
# the window was made for the width of a narrow sans font, which nothing links, so it is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")

include(CPack)
