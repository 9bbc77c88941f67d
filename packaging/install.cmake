# What `cmake --install` puts under the prefix: the executable, its desktop entry and the icon
# theme's PNGs. The entry's Icon and StartupWMClass are the identifier, which the shell also
# gives the window as its class.
include(GNUInstallDirs)

set(quorvale_desktop_entry ${CMAKE_BINARY_DIR}/packaging/${QUORVALE_IDENTIFIER}.desktop)
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop-entry.in ${quorvale_desktop_entry} @ONLY)

install(TARGETS quorvale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${quorvale_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(TARGET quorvale_icons)
  add_dependencies(quorvale quorvale_icons)
  install(DIRECTORY ${QUORVALE_ICON_THEME_DIR}/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()
