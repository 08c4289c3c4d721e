# The installed tree and the Debian package. Programs, libraries and add-ons install themselves
# (see Targets.cmake); this adds everything around them. No path in the tree is absolute, so it
# runs from any prefix.

install(DIRECTORY "${CORVEX2_BIN_DIR}/" DESTINATION ${CORVEX2_INSTALL_DIR}
    FILES_MATCHING PATTERN *.mng PATTERN *.pdf PATTERN *.png)

set(launchers "${PROJECT_BINARY_DIR}/launchers")
file(MAKE_DIRECTORY "${launchers}")
foreach(program IN ITEMS corvex2-editor corvex2-simulator)
    file(CREATE_LINK ../${CORVEX2_INSTALL_DIR}/${program} "${launchers}/${program}" SYMBOLIC)
    install(FILES "${launchers}/${program}" DESTINATION bin)
endforeach()

install(FILES host/corvex2-editor.desktop DESTINATION share/applications)
install(FILES "${CORVEX2_BIN_DIR}/corvex2-editor.png" DESTINATION share/icons/hicolor/256x256/apps)

# What an add-on is written against.
foreach(folder IN ITEMS artwork/theme platform utilities interfaces appserver memapi widgets)
    install(DIRECTORY ${folder}/ DESTINATION include/corvex2/${folder}
        FILES_MATCHING PATTERN *.h PATTERN midi EXCLUDE PATTERN painter EXCLUDE)
    install(FILES "${CORVEX2_GENERATED_DIR}/${folder}/Export.h"
        DESTINATION include/corvex2/${folder} OPTIONAL)
endforeach()
file(GLOB skeleton addons/common/*.h)
install(FILES ${skeleton} DESTINATION include/corvex2/addons/common)
install(DIRECTORY addons/common/tabs DESTINATION include/corvex2/addons/common
    FILES_MATCHING PATTERN *.h)
install(TARGETS corvex2_addon_common DESTINATION ${CORVEX2_INSTALL_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The CORVEX2 editor's maintainers")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded or started at run time, and so escapes the search for libraries; xdg-utils opens
# the user's guide.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fontconfig, fonts-dejavu-core, fonts-roboto-unhinted, qt6-image-formats-plugins, qt6-qpa-plugins, xdg-utils")
include(CPack)
