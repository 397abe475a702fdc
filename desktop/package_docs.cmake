# Run by cpack on the staged tree before it is packed: the copyright file goes in; Debian wants manual
# pages and the changelog
# compressed, without a time stamp in the gzip header, so that two builds give the same package.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(GLOB manpages ${root}/share/man/man*/*.[1-9])
set(packaged_libexecdir ${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_HUEMILL_LIBEXECDIR})
foreach(page IN LISTS manpages)
    # A build configured for /usr/local still makes a package whose pages name /usr's files.
    if(NOT CPACK_HUEMILL_CONFIGURED_LIBEXECDIR STREQUAL packaged_libexecdir)
        file(READ ${page} text)
        string(REPLACE "${CPACK_HUEMILL_CONFIGURED_LIBEXECDIR}/" "${packaged_libexecdir}/" text "${text}")
        file(WRITE ${page} "${text}")
    endif()
    execute_process(COMMAND gzip -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_HUEMILL_COPYRIGHT} ${doc}/copyright)
file(COPY_FILE ${CPACK_HUEMILL_CHANGELOG} ${doc}/changelog)
execute_process(COMMAND gzip -9nf ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
