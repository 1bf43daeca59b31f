# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the packages are made (CPACK_POST_BUILD_SCRIPTS): puts the
# debug package (the -dbgsym .ddeb) in the shape Debian gives its own. CPack
# 3.25 lists its files in md5sums by the absolute paths of its staging folder,
# which dpkg --verify then reports as missing, and gives it no copyright file
# or changelog; Debian's debug packages share the program's documentation
# through a link, usr/share/doc/<package>-dbgsym -> <package>, which the exact
# Depends on the program's version makes valid. Other packages are left alone.

find_program(DPKG_DEB dpkg-deb REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "-dbgsym_[^/]*\\.ddeb$")
        continue()
    endif()
    get_filename_component(folder "${package}" DIRECTORY)
    set(tree "${folder}/debug-package-tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND ${DPKG_DEB} --raw-extract "${package}" "${tree}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-deb cannot unpack ${package}")
    endif()

    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${tree}" "${tree}/usr/*")
    list(SORT files)
    set(md5sums "")
    foreach(file IN LISTS files)
        # Symbols are read, never run: 0644, as Debian's are.
        file(CHMOD "${tree}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        file(MD5 "${tree}/${file}" sum)
        string(APPEND md5sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE "${tree}/DEBIAN/md5sums" "${md5sums}")

    set(doc "${tree}/usr/share/doc")
    file(MAKE_DIRECTORY "${doc}")
    file(CHMOD "${tree}/usr/share" "${doc}" DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    file(CREATE_LINK ${CPACK_PACKAGE_NAME} "${doc}/${CPACK_PACKAGE_NAME}-dbgsym" SYMBOLIC)

    execute_process(COMMAND ${DPKG_DEB} --root-owner-group --build "${tree}" "${package}"
                    OUTPUT_QUIET RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-deb cannot pack ${package} again")
    endif()
    file(REMOVE_RECURSE "${tree}")
endforeach()
