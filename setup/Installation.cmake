# The installed suite as one folder ("UVO_Soft"), which is program folder and
# data root at once:
#   korvat1610, korvat_export, Print.ini, the site plan Demo-Lageplan.PDF, the
#   data root's files (UVO.INI, Material.txt, the structure pictures, the
#   program description Hilfe.pdf, Demo/, Media/ with the splash and about
#   pictures, Users/Standard/ with the list's standard view, Users/DDUVO/
#   with the printer definitions every user's first print of a kind starts
#   from) and the icon korvat1610.svg;
#   lib/ with the twelve control libraries and libkorvat_hosting.so;
#   SETUP/ with korvat_setup, korvat_link and Komponenten/KORVAT_V_2018_1.komp.
# Every program finds its libraries relative to itself ($ORIGIN), so the
# folder can be copied anywhere. `cmake --install build --prefix DIR` lays it
# out in DIR; the target cd_abbild builds the medium in build/cd_abbild:
# korvat_setup and korvat_install beside the folder UVO_Soft.

set(KORVAT_STEUERELEMENTE
    UVO_2013_Check UVO_2013_Option UVO_2013_Button UVO_2013_Line UVO_2013_Bar UVO_2013_Frame UVO_2013_Color
    UVO_2013_Text UVO_2013_TextSpin UVO_2013_List UVO_2013_Tab2 UVO_2013_Tab)

set_target_properties(korvat1610 korvat_export PROPERTIES INSTALL_RPATH "$ORIGIN/lib")
set_target_properties(korvat_hosting ${KORVAT_STEUERELEMENTE} PROPERTIES INSTALL_RPATH "$ORIGIN")
# korvat_setup runs from SETUP/ of the tree and from the medium's root.
set_target_properties(korvat_setup PROPERTIES INSTALL_RPATH "$ORIGIN/UVO_Soft/lib:$ORIGIN/../lib")
set_target_properties(korvat_link PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
set_target_properties(korvat_install PROPERTIES INSTALL_RPATH "$ORIGIN/UVO_Soft/lib")

install(TARGETS korvat1610 korvat_export RUNTIME DESTINATION . COMPONENT Baum)
install(TARGETS korvat_hosting ${KORVAT_STEUERELEMENTE} LIBRARY DESTINATION lib COMPONENT Baum)
install(TARGETS korvat_setup korvat_link RUNTIME DESTINATION SETUP COMPONENT Baum)
install(FILES ${PROJECT_SOURCE_DIR}/data/UVO.INI ${PROJECT_SOURCE_DIR}/data/Material.txt
              ${PROJECT_SOURCE_DIR}/data/Haltungs-Aufbau.svg ${PROJECT_SOURCE_DIR}/data/Schichten-Aufbau.svg
              ${CMAKE_CURRENT_SOURCE_DIR}/korvat1610.svg
        DESTINATION . COMPONENT Baum)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Demo ${PROJECT_SOURCE_DIR}/data/Media DESTINATION . COMPONENT Baum)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Users/Standard ${PROJECT_SOURCE_DIR}/data/Users/DDUVO DESTINATION Users
        COMPONENT Baum)
install(FILES ${PROJECT_SOURCE_DIR}/print/Print.ini ${KORVAT_HILFE_PDF} ${KORVAT_LAGEPLAN_PDF} DESTINATION .
        COMPONENT Baum)

# The system-component package: its version and the libraries it registers,
# relative to its own folder.
set(komponenten "# System-Komponenten von UVO-KORVAT 1610\nVersion=2018.1\n")
foreach(lib IN LISTS KORVAT_STEUERELEMENTE)
  string(APPEND komponenten "Bibliothek=../../lib/${lib}.so\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/KORVAT_V_2018_1.komp CONTENT "${komponenten}")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/KORVAT_V_2018_1.komp DESTINATION SETUP/Komponenten COMPONENT Baum)

# The modes the installation means, whatever the umask of who runs `cmake
# --install`: files 644 and programs 755 are install()'s own, and so are the
# folders it copies (Demo/, Media/, Users/Standard/, Users/DDUVO/); the
# folders it makes on the way take the umask, so they are set last.
set(korvat_ordner_rechte OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(CODE "foreach(ordner . lib SETUP SETUP/Komponenten Users)
  file(CHMOD \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${ordner}\" PERMISSIONS ${korvat_ordner_rechte})
endforeach()" COMPONENT Baum)

# The medium's root: what starts from the CD.
install(TARGETS korvat_setup korvat_install RUNTIME DESTINATION . COMPONENT CD EXCLUDE_FROM_ALL)
install(CODE "file(CHMOD \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" PERMISSIONS ${korvat_ordner_rechte})"
        COMPONENT CD EXCLUDE_FROM_ALL)

set(KORVAT_CD ${CMAKE_BINARY_DIR}/cd_abbild)
add_custom_target(cd_abbild
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KORVAT_CD}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${KORVAT_CD}/UVO_Soft --component Baum
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${KORVAT_CD} --component CD
  COMMENT "Installations-Medium in ${KORVAT_CD}"
  VERBATIM)
add_dependencies(cd_abbild korvat1610 korvat_export korvat_setup korvat_install korvat_link korvat_hosting
                 korvat_doku ${KORVAT_STEUERELEMENTE})

if(TARGET setup_tests)
  add_dependencies(setup_tests korvat1610 korvat_export korvat_setup korvat_install korvat_link korvat_hosting
                   korvat_doku ${KORVAT_STEUERELEMENTE})
  target_compile_definitions(setup_tests PRIVATE KORVAT_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                                 KORVAT_CMAKE="${CMAKE_COMMAND}")
endif()
