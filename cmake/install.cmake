# What `cmake --install` puts where, and the Debian package made of it (cpack -G DEB):
#   bin/                         zavolirrum, zavolirrum-cli
#   share/applications/          zavolirrum.desktop (Icon=zavolirrum)
#   share/icons/hicolor/NxN/apps zavolirrum.png, 16 to 256 pixels, drawn by render/appicon
#   share/mime/packages/         zavolirrum-song.xml (*.vebo)
#   share/metainfo/              example.zavolirrum.ZavoLirrum.metainfo.xml (AppStream)
#   share/man/man1/              zavolirrum.1, zavolirrum-cli.1
#   share/bash-completion/completions/  zavolirrum, zavolirrum-cli
#   share/doc/zavolirrum/        copyright, FONT-LICENSE.txt
include(GNUInstallDirs)
set(ZL_ASSETS ${PROJECT_SOURCE_DIR}/assets)

foreach(program zavolirrum zavolirrum-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(FILES ${ZL_ASSETS}/desktop/zavolirrum.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZL_ASSETS}/desktop/zavolirrum-song.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${ZL_ASSETS}/desktop/zavolirrum.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME example.zavolirrum.ZavoLirrum.metainfo.xml)
if(TARGET zl_icons)
  install(DIRECTORY ${ZL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()
install(FILES ${ZL_ASSETS}/man/zavolirrum.1 ${ZL_ASSETS}/man/zavolirrum-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ZL_ASSETS}/completion/zavolirrum ${ZL_ASSETS}/completion/zavolirrum-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${ZL_ASSETS}/doc/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${ZL_FONT_LICENSE} DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME FONT-LICENSE.txt)

# The package: the libraries the programs link (found by dpkg-shlibdeps), and the
# entries of deps/runtime.txt that are not libraries (the dialog program).
file(STRINGS ${PROJECT_SOURCE_DIR}/deps/runtime.txt ZL_RUNTIME_LINES)
set(ZL_RUNTIME_DEPENDS)
foreach(line IN LISTS ZL_RUNTIME_LINES)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line AND NOT line MATCHES "^lib")
    list(APPEND ZL_RUNTIME_DEPENDS ${line})
  endif()
endforeach()
list(JOIN ZL_RUNTIME_DEPENDS ", " ZL_RUNTIME_DEPENDS)

set(CPACK_PACKAGE_NAME zavolirrum)
set(CPACK_PACKAGE_VENDOR "The Zavo Lirrum team")
set(CPACK_PACKAGE_CONTACT "The Zavo Lirrum team <team@zavolirrum.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "music composition tool with its own synthesizer")
set(CPACK_PACKAGE_DESCRIPTION
    "Zavo Lirrum builds songs from short note patterns on an eight-channel arrangement that loops while it is edited, played by its own software synthesizer. It saves .vebo songs, imports MIDI files and exports WAV, MIDI, XM and MML; zavolirrum-cli does the same on the command line.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.zavolirrum.example/")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zavolirrum)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${ZL_RUNTIME_DEPENDS}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
