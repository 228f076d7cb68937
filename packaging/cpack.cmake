# One Debian package with the four programs: cpack -G DEB in the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fabro)
set(CPACK_PACKAGE_VENDOR FABRO)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school business game: run a clothing firm (firma odzieżowa)")
set(CPACK_PACKAGE_DESCRIPTION
"FABRO is a small business game in Polish: the pupil runs a clothing firm
that makes trousers and shirts. Four programs, successive builds of the
same game: PROJECTFABRO2 (the fullest), fabro2 (its main window alone),
PROJECTFABRO (the earlier three-window build) and FABRO (the first build).

FABRO to mała gra ekonomiczna po polsku: uczeń prowadzi firmę odzieżową,
która szyje spodnie i koszule. Cztery programy, kolejne wersje tej samej
gry.")
set(CPACK_PACKAGE_CONTACT "FABRO <fabro@example.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Section education, as the desktop entries' Education category: a teaching
# aid that a class starts from the menu, with its programs in /usr/bin on
# every user's path and its manual pages in section 1.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries and the rest of what the programs link come from
# dpkg-shlibdeps; the fonts are what the windows' sans-serif falls back to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (message-box buttons, right-click menus) in Polish, whatever
# the machine's language; dpkg-shlibdeps adds the libraries to it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")

include(CPack)
