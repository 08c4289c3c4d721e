# Starts a program that is a step of the build. Sanitizers have nothing to say about the font
# libraries' caches.
set(CORVEX2_RUN_GENERATOR
    ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 TSAN_OPTIONS=report_bugs=0)

# corvex2_add_artwork(<target> <folder>)
#
# Builds the sources in <folder> as the program <target>_painter, runs it, and embeds what it
# draws in <target> under ":/images/<target>/". A target whose folder has a `painter/` gets this
# by itself, unless it names its SOURCES. See artwork/README.md.
function(corvex2_add_artwork name folder)
    get_target_property(type ${name} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
        message(FATAL_ERROR "${name}: the linker would drop the pictures of a static library")
    endif()

    set(painter ${name}_painter)
    set(pictures "${CMAKE_CURRENT_BINARY_DIR}/${name}_pictures")
    set(resources "${pictures}.cpp")
    cmake_path(ABSOLUTE_PATH folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    corvex2_add_program(${painter} DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
        LINK corvex2_artwork_generator SOURCES ${sources})
    set_target_properties(${painter} PROPERTIES AUTOMOC OFF)

    # The same sources give the same bytes: format 1 holds no time stamps, and a fixed hash seed
    # fixes the order.
    add_custom_command(OUTPUT "${resources}"
        COMMAND ${CMAKE_COMMAND} -E rm -rf "${pictures}"
        COMMAND ${CORVEX2_RUN_GENERATOR}
            $<TARGET_FILE:${painter}> /images/${name} "${pictures}" $<TARGET_FILE_DIR:${name}>
        COMMAND ${CMAKE_COMMAND} -E env QT_HASH_SEED=0 $<TARGET_FILE:Qt6::rcc>
            --format-version 1 --no-compress --name ${name}_pictures
            --output "${resources}" "${pictures}/pictures.qrc"
        DEPENDS ${painter} corvex2_theme
        COMMENT "Painting the pictures of ${name}"
        VERBATIM)
    set_source_files_properties("${resources}" PROPERTIES
        SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${name} PRIVATE "${resources}")
endfunction()

# corvex2_add_picture_files(<target> <file>...)
#
# Builds the calling folder as a painter. Building <target> runs it, to draw those files beside
# the programs.
function(corvex2_add_picture_files name)
    set(painter ${name}_painter)
    corvex2_add_program(${painter} DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
        LINK corvex2_artwork_generator)
    list(TRANSFORM ARGN PREPEND "${CORVEX2_BIN_DIR}/" OUTPUT_VARIABLE files)
    add_custom_command(OUTPUT ${files}
        COMMAND ${CORVEX2_RUN_GENERATOR}
            $<TARGET_FILE:${painter}> /images "${CMAKE_CURRENT_BINARY_DIR}" "${CORVEX2_BIN_DIR}"
        DEPENDS ${painter} corvex2_theme
        COMMENT "Painting ${ARGN}"
        VERBATIM)
    add_custom_target(${name} DEPENDS ${files})
endfunction()
