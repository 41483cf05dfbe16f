# `cpack` in a build folder makes the Debian package velmora_<version>_<arch>.deb of what
# `cmake --install` installs. Its version is project()'s; its dependencies are those of the
# libraries the program links (dpkg-shlibdeps). Qt's Japanese button texts and a Japanese font
# are recommended: without them the windows still work, in Qt's fallbacks.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household cash book with a Japanese interface")
set(CPACK_PACKAGE_DESCRIPTION "Velmora records household income and expenditure (date, \
category, description, amount) in one CP932 ledger file a month, and shows a monthly summary, \
the daily running balance and each category's share.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${VELMORA_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-ipafont-gothic")
include(CPack)
