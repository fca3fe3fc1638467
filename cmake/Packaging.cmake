# What `ninja install` puts where, and the Debian package `cpack -G DEB` makes of it:
#   bin/linjemon
#   share/applications/<id>.desktop, share/metainfo/<id>.metainfo.xml
#   share/icons/hicolor/scalable/apps/linjemon.svg and the PNGs 16..256 rendered from it
#   share/man/man1/linjemon.1.gz
#   share/bash-completion/completions/linjemon
#   share/doc/linjemon/copyright, changelog.Debian.gz
include(GNUInstallDirs)

set(LINJEMON_APP_ID org.example.linjemon.Linjemon)
set(LINJEMON_SHARE ${PROJECT_SOURCE_DIR}/share)

# The PNG icons are drawn from the SVG at build time by a small tool of our own.
add_executable(linjemon_render_icon ${LINJEMON_SHARE}/icons/render_icon.cpp)
target_link_libraries(linjemon_render_icon PRIVATE Qt6::Gui Qt6::Svg)

set(LINJEMON_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_outputs)
foreach(size ${LINJEMON_ICON_SIZES})
  list(APPEND icon_outputs ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/linjemon.png)
endforeach()
add_custom_command(OUTPUT ${icon_outputs}
  COMMAND linjemon_render_icon ${LINJEMON_SHARE}/icons/linjemon.svg ${CMAKE_BINARY_DIR}/icons ${LINJEMON_ICON_SIZES}
  DEPENDS linjemon_render_icon ${LINJEMON_SHARE}/icons/linjemon.svg
  COMMENT "Rendering the icon at ${LINJEMON_ICON_SIZES} pixels")

# Debian keeps manual pages compressed.
find_program(LINJEMON_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/linjemon.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND ${LINJEMON_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/doc/linjemon.1 > ${CMAKE_BINARY_DIR}/doc/linjemon.1.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/doc/linjemon.1
  COMMENT "Compressing the manual page")

# The package's changelog, versioned as the package is, compressed as Debian keeps it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
configure_file(${LINJEMON_SHARE}/doc/changelog.Debian.in ${CMAKE_BINARY_DIR}/doc/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz
  COMMAND ${LINJEMON_GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/doc/changelog.Debian > ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz
  DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.Debian
  COMMENT "Compressing the package's changelog")

add_custom_target(linjemon_desktop_files ALL
  DEPENDS ${icon_outputs} ${CMAKE_BINARY_DIR}/doc/linjemon.1.gz ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz)

install(TARGETS linjemon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The tray program is started by `linjemon`, never typed: it lies where `linjemon` looks for it.
install(TARGETS linjemon-tray RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/linjemon)
install(FILES ${LINJEMON_SHARE}/applications/${LINJEMON_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LINJEMON_SHARE}/metainfo/${LINJEMON_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${LINJEMON_SHARE}/icons/linjemon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${LINJEMON_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/linjemon.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/doc/linjemon.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence in Debian's machine-readable form, and the changelog: what lintian asks of any package.
install(FILES ${LINJEMON_SHARE}/doc/copyright ${CMAKE_BINARY_DIR}/doc/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/linjemon)
install(FILES ${LINJEMON_SHARE}/bash-completion/completions/linjemon
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# ---- the Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME linjemon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Linjemon <linjemon@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "times online sessions and keeps a priced record of them")
# The long description under the summary line; CPack indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Linjemon sits in the notification area, notices when the line goes up, times
every online session to the second and keeps a re-priceable record of it in two
text logs: one priced by a telephone tariff, one by an internet provider.
Reports of time and money, start at login, CSV for spreadsheets; in Norwegian,
Swedish and Danish.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://linjemon.example.org/")
# The libraries dpkg-shlibdeps finds; then what is loaded at run time and no library names:
# the Qt platform plugins (X11 in libqt6gui6, the rest in qt6-qpa-plugins, Wayland in
# qt6-wayland). The multimedia backends the alarm sound plays through are plugins of
# libqt6multimedia6 (plugins/multimedia), which dpkg-shlibdeps names already as the library we
# link; its sound goes to a PulseAudio server, which PipeWire provides too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland")
# qt6-translations-l10n: Qt's own words (Danish) in its standard dialogs, besides the program's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio, bash-completion, qt6-translations-l10n")
include(CPack)
