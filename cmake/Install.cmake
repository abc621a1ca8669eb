# `cmake --install`: the game finds its resources in ../share/palisade, so the tree may go anywhere.
install(TARGETS palisade DESTINATION bin)
install(TARGETS palisade-backend DESTINATION bin OPTIONAL)
install(DIRECTORY ${PROJECT_BINARY_DIR}/resources DESTINATION share/palisade MESSAGE_NEVER)
install(FILES assets/images/brand/window_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME palisade.svg)

# The entry names the program in full, since a launcher's PATH seldom has ~/.local/bin. Only the install knows
# the prefix.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/palisade\" ABSOLUTE)
    configure_file([[${CMAKE_CURRENT_LIST_DIR}/palisade.desktop.in]] [[${PROJECT_BINARY_DIR}/palisade.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/palisade.desktop DESTINATION share/applications)
