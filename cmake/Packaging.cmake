# The Debian package: `cmake --build <build> --target package` makes
# tervana_<version>_amd64.deb. The program and its two libraries live in
# /usr/lib/tervana/ and find each other through $ORIGIN; /usr/bin/tervana is a
# link to the program. The schema scripts are compiled into the program, so
# no data files are shipped for them.
set(TERVANA_PACKAGE_DIR lib/tervana)
set(TERVANA_MAINTAINER "Tervana <tervana@quorixsoft.example>")
set(pkgsrc ${PROJECT_SOURCE_DIR}/package)
set(pkgbin ${PROJECT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${pkgbin})

install(TARGETS tervana vdx zrforms
        RUNTIME DESTINATION ${TERVANA_PACKAGE_DIR}
        LIBRARY DESTINATION ${TERVANA_PACKAGE_DIR})
# The database tool needs neither library: no search path at all.
set_target_properties(tvdbtool PROPERTIES INSTALL_RPATH "")
install(TARGETS tvdbtool RUNTIME DESTINATION bin)

file(CREATE_LINK ../${TERVANA_PACKAGE_DIR}/tervana ${pkgbin}/tervana SYMBOLIC)
install(FILES ${pkgbin}/tervana DESTINATION bin)

install(FILES ${pkgsrc}/tervana.desktop DESTINATION share/applications)
install(FILES ${pkgsrc}/tervana.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${pkgsrc}/copyright DESTINATION share/doc/tervana)

# Generated files: icon sizes rendered from the SVG, compressed man pages and
# changelog (gzip -n: no name or time stamp, so rebuilds give the same bytes).
set(generated)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    foreach(size 16 24 32 48 64 128 256)
        set(png ${pkgbin}/icons/${size}x${size}/tervana.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${pkgbin}/icons/${size}x${size}
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${pkgsrc}/tervana.svg -o ${png}
            DEPENDS ${pkgsrc}/tervana.svg VERBATIM)
        install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
        list(APPEND generated ${png})
    endforeach()
else()
    message(WARNING "rsvg-convert (librsvg2-bin) not found: the package will lack its PNG icons")
endif()

configure_file(${pkgsrc}/tervana.1 ${pkgbin}/tervana.1 @ONLY)
configure_file(${pkgsrc}/tvdbtool.1 ${pkgbin}/tvdbtool.1 @ONLY)
configure_file(${pkgsrc}/changelog.in ${pkgbin}/changelog @ONLY)
foreach(file tervana.1 tvdbtool.1 changelog)
    add_custom_command(OUTPUT ${pkgbin}/${file}.gz
        COMMAND gzip -9n -c ${pkgbin}/${file} > ${pkgbin}/${file}.gz
        DEPENDS ${pkgbin}/${file})
    list(APPEND generated ${pkgbin}/${file}.gz)
endforeach()
install(FILES ${pkgbin}/tervana.1.gz ${pkgbin}/tvdbtool.1.gz DESTINATION share/man/man1)
install(FILES ${pkgbin}/changelog.gz DESTINATION share/doc/tervana)
add_custom_target(tervana_package_files ALL DEPENDS ${generated})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tervana)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT ${TERVANA_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "baza wiedzy o wyrobach zakładu produkcyjnego")
# The extended text under the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Produkty, ich obiekty, dokumenty, zdjęcia, odnośniki, komentarze i metryki,
użytkownicy z uprawnieniami i dziennik zdarzeń, w bazach danych Firebird:
na jednym stanowisku z wbudowanym silnikiem albo na serwerze.")
# Libraries from the binaries themselves, plus what is loaded at run time:
# the embedded engine (a plug-in of the client library) and Qt's SVG plug-ins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${TERVANA_PACKAGE_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird3.0-server-core, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "firebird3.0-utils, fonts-liberation2, qt6-image-formats-plugins, xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
