# The Debian package: `cmake --preset package && cmake --build --preset package`
# writes build/package/srokoved_<version>-<release>_amd64.deb. Included from
# the top-level list, after every install rule.

set(SROKOVED_PACKAGE_RELEASE 1)
set(SROKOVED_PACKAGE_MAINTAINER "Srokoved maintainers <maintainers@srokoved.example.org>")

# The changelog's newest entry must name the version being packaged.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog.Debian newest_changelog_entry LIMIT_COUNT 1)
if(NOT newest_changelog_entry MATCHES "^srokoved \\(${PROJECT_VERSION}-${SROKOVED_PACKAGE_RELEASE}\\) ")
  message(FATAL_ERROR "packaging/changelog.Debian: the newest entry is not for "
    "${PROJECT_VERSION}-${SROKOVED_PACKAGE_RELEASE}: ${newest_changelog_entry}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME srokoved)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SROKOVED_PACKAGE_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SROKOVED_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[length of service: the span between dates in years, months and days
Srokoved counts стаж (length of service) for HR paperwork. Its window shows
the span between two dates as years, months and days, written like
01л02м15д: a borrowed month counts 30 days, and a coefficient greater than 1
multiplies the period. The interface is in Russian.

The command-line tool srokoved-cli does the same arithmetic over CSV files
as spreadsheet programs save them (either delimiter, quotes, a header,
Windows-1251), with totals per person, the last day included or not, and
overlapping periods counted once.]=])

# Libraries come from the programs themselves (dpkg-shlibdeps). The window
# also needs what no library link shows: the font that stands in for its
# design font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Qt's own dialogs and menus in Russian (without it they are in English);
# the reader of the manual pages and the Tab completion of srokoved-cli.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, man-db, bash-completion")

set(CPACK_SROKOVED_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip-programs.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
