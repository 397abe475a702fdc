# Run by cpack on the staged tree before it is packed: the copyright file goes in; Debian wants manual
# pages and the changelog
# compressed, without a time stamp in the gzip header, so that two builds give the same package.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(GLOB manpages ${root}/share/man/man*/*.[1-9])
foreach(page IN LISTS manpages)
    execute_process(COMMAND gzip -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_HUEMILL_COPYRIGHT} ${doc}/copyright)
file(COPY_FILE ${CPACK_HUEMILL_CHANGELOG} ${doc}/changelog)
execute_process(COMMAND gzip -9nf ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
