install(TARGETS vantor vantor-server DESTINATION bin)
install(DIRECTORY resources/ DESTINATION share/vantor)
install(FILES resources/Sprites/ui/ui_app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME vantor.svg)

# The entry names the program by its full path, which `cmake --install --prefix` settles only now.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/vantor.desktop.in\" \"${PROJECT_BINARY_DIR}/vantor.desktop\" @ONLY)")
install(FILES "${PROJECT_BINARY_DIR}/vantor.desktop" DESTINATION share/applications)
