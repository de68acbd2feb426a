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

set(CPACK_PACKAGE_NAME kubaturnik)
set(CPACK_PACKAGE_VENDOR "Kubaturnik developers")
set(CPACK_PACKAGE_CONTACT "Kubaturnik developers <kubaturnik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Timber volume calculator for a sawmill")
set(CPACK_PACKAGE_DESCRIPTION
    "Кубатурник turns the dimensions of edged boards, beams and round logs, picked from lists,
and a piece count into the volume of the batch in cubic metres.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kubaturnik.example.org/")
# The libraries (Qt 6 Widgets and what it needs) come from dpkg-shlibdeps; the files the program
# loads at run time are named by hand: the window font (fonts-wine), its outline stand-in on dense
# screens (fonts-liberation) and Qt's Russian texts (qt6-translations-l10n).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
