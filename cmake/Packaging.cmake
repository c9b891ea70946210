# What `cmake --install` puts where, and the Debian package that `--target package` builds from it.
# Installed, the app and parlor-roomd find the shipped files at <bin>/../share/parlor/assets
# (engine/core/ShippedFiles.h).

# The launcher icons, drawn from the generated art at build time.
add_executable(parlor-icon tools/icon/parlor_icon.cpp)
target_link_libraries(parlor-icon PRIVATE parlor_art PNG::PNG CLI11::CLI11)
set(parlor_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(parlor_icons)
foreach(size 256 48)
  set(png ${parlor_icon_dir}/parlor-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${parlor_icon_dir}
    COMMAND parlor-icon --size ${size} --out ${png}
    DEPENDS parlor-icon
    COMMENT "Drawing the ${size}x${size} launcher icon"
    VERBATIM)
  list(APPEND parlor_icons ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME parlor.png)
endforeach()
add_custom_target(parlor_icons ALL DEPENDS ${parlor_icons})

install(TARGETS parlor parlor-roomd parlor-content parlor-inject RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/parlor/assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/parlor.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/parlor-roomd.service DESTINATION lib/systemd/system)
# The flags may carry the cluster's Redis password, so only root reads them.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/parlor-roomd.default DESTINATION /etc/default RENAME parlor-roomd
  PERMISSIONS OWNER_READ OWNER_WRITE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Parlor")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual board games behind one menu, with one coin balance")
set(CPACK_PACKAGE_DESCRIPTION "Snakes & Ladders, a cricket dice race, Tic-Tac-Toe against a friend or the computer,
Sudoku and online Ludo. Also ships parlor-roomd, the room server of online Ludo
(a systemd service, disabled until enabled), and its operator tools.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Parlor developers <parlor@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Text is drawn with DejaVu Sans in its four faces; the oblique ones come with the extra package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "redis-server")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_SOURCE_DIR}/packaging/debian/conffiles
  ${CMAKE_SOURCE_DIR}/packaging/debian/postinst
  ${CMAKE_SOURCE_DIR}/packaging/debian/prerm
  ${CMAKE_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
