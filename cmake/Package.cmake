# `cmake --install build/release`, and `cpack --preset release` for a Debian package.
install(TARGETS tidelorn tidelorn-backend)

# What the build folder only links to is installed from its source.
install(DIRECTORY "${CONTENT_DIR}/Art" "${CONTENT_DIR}/Fonts" "${CONTENT_DIR}/Sounds" DESTINATION share/tidelorn)
install(FILES "${CONTENT_DIR}/Sprites.txt" DESTINATION share/tidelorn)
foreach(entry IN LISTS PLAIN_CONTENT)
  if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/Assets/${entry}")
    install(DIRECTORY "Assets/${entry}" DESTINATION share/tidelorn)
  else()
    install(FILES "Assets/${entry}" DESTINATION share/tidelorn)
  endif()
endforeach()

install(FILES Tools/Package/tidelorn.desktop DESTINATION share/applications)
install(FILES "${CONTENT_DIR}/Art/Brand/AppIcon.png" DESTINATION share/icons/hicolor/512x512/apps RENAME tidelorn.png)
install(FILES README.md DESTINATION share/doc/tidelorn)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidelorn)
set(CPACK_PACKAGE_CONTACT "The Tidelorn developers")
set(CPACK_PACKAGE_DESCRIPTION "Steer a creature, eat, evolve, earn while away, and ascend.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# These are loaded at run time, where the scan for linked libraries does not see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils")
include(CPack)
