# cpack -G DEB: a Debian package of the installed tree. Included from the top level, after every install rule.
set(CPACK_PACKAGE_NAME huemill)
set(CPACK_PACKAGE_VENDOR "Velloran Labs")
set(CPACK_PACKAGE_CONTACT "Velloran Labs <${HUEMILL_SUPPORT_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour mixer that reads colours as hex values for web pages and code")
set(CPACK_PACKAGE_DESCRIPTION
    "Huemill mixes colours with red, green and blue sliders on a live preview
and reads each colour back as a hex value in HTML, Java, C/C++, Visual Basic
or Pascal notation. It snaps colours to the browser-safe palette, picks
random ones and builds the colour attributes of HTML body and font tags with
the matching CSS rules.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HUEMILL_WEB_SITE_ADDRESS}${HUEMILL_PRODUCT_PATH})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the fixed layout is measured for, and the platform plugin of Wayland sessions.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-wayland")
# What Debian asks of a package beyond the installed tree: its copyright file, its changelog and
# compressed manual pages.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d ${HUEMILL_RELEASE_DATE}
    OUTPUT_VARIABLE HUEMILL_PACKAGE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_HUEMILL_CHANGELOG ${PROJECT_BINARY_DIR}/package/changelog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CPACK_HUEMILL_CHANGELOG} @ONLY)
# The licence in Debian's machine-readable copyright format: its text indented, a blank line as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" notice "${license_text}")
set(HUEMILL_COPYRIGHT ${CMAKE_MATCH_1})
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(STRIP "${license_text}" license_text)
string(REPLACE "\n" "\n " HUEMILL_LICENSE_TEXT "${license_text}")
set(CPACK_HUEMILL_COPYRIGHT ${PROJECT_BINARY_DIR}/package/copyright)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CPACK_HUEMILL_COPYRIGHT} @ONLY)
# A manual page names the files of the prefix it was configured for; the package's are under its own.
include(GNUInstallDirs)
set(CPACK_HUEMILL_CONFIGURED_LIBEXECDIR ${CMAKE_INSTALL_FULL_LIBEXECDIR})
set(CPACK_HUEMILL_LIBEXECDIR ${CMAKE_INSTALL_LIBEXECDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_docs.cmake)
include(CPack)
