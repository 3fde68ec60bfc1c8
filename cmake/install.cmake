# Where an install puts each part (GNU directories) and the Debian packages made from it: wrenly,
# the player with its helpers, starter files, docs and examples, which a server without Qt can
# take alone; and wrenly-desktop, the Qt module, the recorder and the desktop entries.
# The player finds what lies outside bin/ relative to itself, so a relocated install works.
include(GNUInstallDirs)

set(doc_folder ${CMAKE_INSTALL_DATAROOTDIR}/doc)

install(TARGETS wrenly RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT player)
install(TARGETS wrenly-input-guard wrenly-clipboard
        RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/wrenly COMPONENT player)
# The starter files an installed copy gives each user's own program folder at first start.
foreach(entry ${WRENLY_STARTER_ENTRIES})
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${entry})
    install(FILES ${PROJECT_SOURCE_DIR}/${entry} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/wrenly
            COMPONENT player)
  endif()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs ${PROJECT_SOURCE_DIR}/examples
        DESTINATION ${doc_folder}/wrenly COMPONENT player)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${doc_folder}/wrenly COMPONENT player)

install(TARGETS scribbet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT desktop)
install(TARGETS wrenly_qt LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/wrenly COMPONENT desktop)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/wrenly-menu.desktop
              ${PROJECT_SOURCE_DIR}/packaging/scribbet.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications COMPONENT desktop)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/wrenly.svg ${PROJECT_SOURCE_DIR}/packaging/scribbet.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps COMPONENT desktop)

# The manual pages, compressed as Debian keeps them, and the editors' syntax files.
foreach(page wrenly scribbet)
  set(compressed ${CMAKE_BINARY_DIR}/packaging/${page}.1.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/share/man/man1/${page}.1 > ${compressed}
                     DEPENDS man-pages ${CMAKE_BINARY_DIR}/share/man/man1/${page}.1)
  list(APPEND compressed_pages ${compressed})
endforeach()
add_custom_target(compressed_man_pages ALL DEPENDS ${compressed_pages})
install(FILES ${CMAKE_BINARY_DIR}/packaging/wrenly.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT player)
install(FILES ${CMAKE_BINARY_DIR}/packaging/scribbet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT desktop)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/vim DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}
        COMPONENT player)
install(FILES ${CMAKE_BINARY_DIR}/share/wrenly/editors/wrenly.tmLanguage.json
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/wrenly/editors COMPONENT player)

# Each package's copyright and compressed changelog, as Debian's policy asks of every package.
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(package_changelog ALL DEPENDS ${changelog})
foreach(component player desktop)
  set(package wrenly)
  if(component STREQUAL desktop)
    set(package wrenly-desktop)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}
          DESTINATION ${doc_folder}/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wrenly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "wrenly developers <wrenly@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_COMPONENTS_ALL player desktop)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PLAYER_PACKAGE_NAME wrenly)
set(CPACK_DEBIAN_PLAYER_PACKAGE_RECOMMENDS wrenly-desktop)
set(CPACK_DEBIAN_PLAYER_DESCRIPTION "keyboard and mouse macro player
wrenly replays keyboard and mouse input from small text macros: a line
language with variables, expressions, loops, files, INI values, screen
capture and image search, dialogs, hotkeys and a pop-up menu. It runs on
X11 desktops and on a simulated desktop that needs no display.")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME wrenly-desktop)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS "wrenly (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION "macro recorder and windows of the wrenly player
The Qt windows of the wrenly macro player (its menu, message boxes, input
box and file dialogs), the scribbet recorder that turns what the user does
into macros, and their entries in the desktop's application menu.")
include(CPack)
