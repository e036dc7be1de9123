# Installs the game as the distribution's games are laid out: the program in games/, its city,
# tuning and build settings in share/games/courier-city/, a menu entry, icons, AppStream metadata,
# a manual page and the licence. The installed program finds its data from its own place, so any
# prefix works; CPack packs the same files as a Debian package (scripts/package.sh).
set(COURIER_INSTALL_BINDIR games CACHE STRING "Where the game program installs, below the prefix")
set(COURIER_INSTALL_DATADIR share/games/courier-city CACHE STRING
    "Where the game's city, tuning and build settings install, below the prefix")
set(COURIER_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(COURIER_APP_ID example.couriercity.CourierCity)
set(COURIER_MAINTAINER "Courier City developers <dev@couriercity.example>")
set(COURIER_HOMEPAGE "https://couriercity.example/")

# The data's path from the program's folder, which the program resolves at run time.
file(RELATIVE_PATH installed_assets /prefix/${COURIER_INSTALL_BINDIR} /prefix/${COURIER_INSTALL_DATADIR})
target_compile_definitions(courier_app PRIVATE COURIER_INSTALLED_ASSETS="${installed_assets}")

# Nothing installs more than the program and its files, so installing (and packing) need not wait
# for the tests, benchmarks and examples to build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# Folders the install makes are world-readable whatever the umask, as the package's must be.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Files that carry the version or the build date are written at configure time, and the manual
# page and the changelog are compressed as the distribution keeps them (gzip -n: no name or time
# inside, so the same sources give the same bytes).
string(TIMESTAMP COURIER_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP COURIER_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(generated ${CMAKE_BINARY_DIR}/packaging)
configure_file(${COURIER_PACKAGING_DIR}/courier-city.6.in ${generated}/courier-city.6 @ONLY)
configure_file(${COURIER_PACKAGING_DIR}/changelog.in ${generated}/changelog @ONLY)
configure_file(${COURIER_PACKAGING_DIR}/metainfo.xml.in ${generated}/${COURIER_APP_ID}.metainfo.xml @ONLY)
foreach(file courier-city.6 changelog)
  execute_process(COMMAND gzip -9 -n -c ${generated}/${file} OUTPUT_FILE ${generated}/${file}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

install(TARGETS courier-city RUNTIME DESTINATION ${COURIER_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/assets/city.json ${CMAKE_SOURCE_DIR}/assets/tuning.json
              ${CMAKE_SOURCE_DIR}/assets/build-settings.json
        DESTINATION ${COURIER_INSTALL_DATADIR})
install(FILES ${COURIER_PACKAGING_DIR}/courier-city.desktop DESTINATION share/applications)
install(FILES ${COURIER_PACKAGING_DIR}/courier-city.png DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${COURIER_PACKAGING_DIR}/courier-city.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${generated}/${COURIER_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${generated}/courier-city.6.gz DESTINATION share/man/man6)
install(FILES ${COURIER_PACKAGING_DIR}/copyright ${generated}/changelog.gz DESTINATION share/doc/courier-city)

# An install into a scratch prefix, played from a folder outside the tree on the installed data.
add_test(NAME Install.PlaysFromAnyPrefix
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -DBINDIR=${COURIER_INSTALL_BINDIR} -DDATADIR=${COURIER_INSTALL_DATADIR}
                 -DAPP_ID=${COURIER_APP_ID} -DVERSION=${PROJECT_VERSION}
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)
set_tests_properties(Install.PlaysFromAnyPrefix PROPERTIES TIMEOUT 120)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME courier-city)
set(CPACK_PACKAGE_VENDOR "Courier City developers")
set(CPACK_PACKAGE_CONTACT "${COURIER_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual 3D game of food deliveries through a small city")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer a food courier through a small city: stand in a restaurant's pickup\n"
    "area until its bar fills, carry the boxes on your back and walk into the\n"
    "customers who want that food. They pay cash and a tip, which buy carrying\n"
    "capacity, staff, six vehicles and six more districts. Progress is saved as\n"
    "you play and survives restarts and crashes.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${COURIER_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${COURIER_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game draws its text with this font, which it opens by path, so no library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# A window needs the system's GL driver, which the GL library loads by itself.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
