# `cpack -G DEB` in the build tree makes quorvale_<version>_<arch>.deb from the install rules,
# with the copyright file and changelog Debian asks of every package.
include(GNUInstallDirs)
find_program(QUORVALE_GZIP gzip REQUIRED)
set(quorvale_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
# -n leaves the name and time out, so the compressed changelog is the same on every build.
add_custom_command(
  OUTPUT ${quorvale_changelog}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/changelog ${CMAKE_BINARY_DIR}/packaging/
  COMMAND ${QUORVALE_GZIP} -9 -n -f ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
  VERBATIM)
add_custom_target(quorvale_changelog ALL DEPENDS ${quorvale_changelog})

set(quorvale_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quorvale)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${quorvale_changelog}
        DESTINATION ${quorvale_doc_dir})

set(CPACK_PACKAGE_NAME quorvale)
set(CPACK_PACKAGE_VERSION ${QUORVALE_VERSION})
set(CPACK_PACKAGE_VENDOR Corvantis)
set(CPACK_PACKAGE_CONTACT "Corvantis IT <it@corvantis.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${QUORVALE_PRODUCT_NAME}: the company's wiki and tools")
set(CPACK_PACKAGE_DESCRIPTION
    "The company's internal wiki and tool suite in one native window, its pages\n\
compiled into the executable. Records stay in the user's local storage.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)
include(CPack)

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE quorvale_deb_arch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(quorvale_deb ${CMAKE_BINARY_DIR}/quorvale_${QUORVALE_VERSION}_${quorvale_deb_arch}.deb)
add_test(NAME package.build COMMAND ${CMAKE_CPACK_COMMAND} -G DEB
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
add_test(NAME package.check
         COMMAND ${CMAKE_COMMAND}
                 -DDEB=${quorvale_deb}
                 -DIDENTIFIER=${QUORVALE_IDENTIFIER} -DVERSION=${QUORVALE_VERSION}
                 -DCHANGELOG=${CMAKE_CURRENT_LIST_DIR}/changelog
                 -P ${PROJECT_SOURCE_DIR}/tests/host/check_package.cmake)
set_tests_properties(package.build PROPERTIES FIXTURES_SETUP deb LABELS install TIMEOUT 600)
set_tests_properties(package.check PROPERTIES FIXTURES_REQUIRED deb LABELS install TIMEOUT 600)
