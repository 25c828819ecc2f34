# The Debian package of the game: what `cpack -G DEB` makes from the install rules, named
# tarvel_<version>_<architecture>.deb. The libraries it needs are found by dpkg-shlibdeps from
# the program itself; the fonts it loads at run time are named here, as no link shows them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Tarvel developers")
set(TARVEL_PACKAGE_MAINTAINER "The Tarvel developers <tarvel@example.org>"
    CACHE STRING "Maintainer field of the Debian package: name <address>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: fire badgers from a cannon at falling cows")
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "You command a cannon on the ground, turn it between two limits and fire"
    "spinning badgers at cows that fall from the sky in timed waves. Exploding cows"
    "set off their neighbours; every cow that reaches the ground costs the farm a"
    "unit of life. Clear a level and the next one brings more cows; lose the farm"
    "and the game is over.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
# Folders in the package are 0755, whatever the umask of the machine that makes it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
