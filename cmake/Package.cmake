# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of everything `cmake --install` puts in place
# (scripts/package.sh builds it from a release build). Its library
# dependencies are computed from the programs by dpkg-shlibdeps; the Qt
# plugins the window loads at run time are named here, since no program
# links them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orlimo)
# All four parts, as the program and its update check count them.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orlimo developers")
set(CPACK_PACKAGE_CONTACT "The Orlimo developers <orlimo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal organiser that lives in the notification area")
set(CPACK_PACKAGE_DESCRIPTION
  "Orlimo keeps notes, ideas, tasks, projects, lists and journal entries in
plain text documents that a small team can share from a network folder. From
the tray menu an item goes straight into any recent document; the editor
window shows a document as a category tree, a list of its items and search
results. orlimo-cli lists, searches, adds to and exports documents from the
command line.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugins (xcb, wayland) and the SVG picture engine are
# loaded at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
