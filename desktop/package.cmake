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
include(CPack)
