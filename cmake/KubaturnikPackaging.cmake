# Installation as a freedesktop application, and the Debian package built from it with CPack
# (`cpack -G DEB` in the build tree).

include(GNUInstallDirs)

install(TARGETS kubaturnik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/kubaturnik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/org.example.Kubaturnik.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS KUBATURNIK_ICON_SIZES)
  install(FILES ${KUBATURNIK_ICON_DIR}/kubaturnik-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME kubaturnik.png)
endforeach()

# Debian wants the changelog and the manual pages gzip'd; -n leaves the name and time out of the
# header, so the same text always gives the same bytes.
find_program(KUBATURNIK_GZIP gzip REQUIRED)
set(kubaturnik_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kubaturnik)
set(kubaturnik_gzipped)
function(kubaturnik_install_gzipped source destination)
  cmake_path(GET source FILENAME name)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/packaging/${destination}/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${copy}
                     COMMAND ${KUBATURNIK_GZIP} -n -9 -f ${copy}
                     DEPENDS ${source}
                     COMMENT "Compressing ${source}"
                     VERBATIM)
  install(FILES ${copy}.gz DESTINATION ${destination})
  set(kubaturnik_gzipped ${kubaturnik_gzipped} ${copy}.gz PARENT_SCOPE)
endfunction()
kubaturnik_install_gzipped(packaging/changelog ${kubaturnik_doc_dir})
kubaturnik_install_gzipped(packaging/man/man1/kubaturnik.1 ${CMAKE_INSTALL_MANDIR}/man1)
kubaturnik_install_gzipped(packaging/man/ru/man1/kubaturnik.1 ${CMAKE_INSTALL_MANDIR}/ru/man1)
add_custom_target(kubaturnik_gzipped_docs ALL DEPENDS ${kubaturnik_gzipped})
install(FILES packaging/copyright DESTINATION ${kubaturnik_doc_dir})

set(CPACK_PACKAGE_NAME kubaturnik)
set(CPACK_PACKAGE_VENDOR "Kubaturnik developers")
set(CPACK_PACKAGE_CONTACT "Kubaturnik developers <kubaturnik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Timber volume calculator for a sawmill")
# Debian's control file wants the long description's lines within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Кубатурник turns the dimensions of edged boards, beams and round logs,
picked from lists, and a piece count into the volume of the batch in cubic
metres.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kubaturnik.example.org/")
# The libraries (Qt 6 Widgets and what it needs) come from dpkg-shlibdeps; the files the program
# loads at run time are named by hand: the window font (fonts-wine), its outline stand-in on dense
# screens (fonts-liberation), the print font (fonts-dejavu-core) and Qt's Russian texts
# (qt6-translations-l10n).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
