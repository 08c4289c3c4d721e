# One function for each kind of target. Each builds the calling folder: all sources in it and
# below it, except `painter/` and sub-folders that have a CMakeLists.txt of their own.
# SOURCES names the files instead, for a folder that holds several targets.

include(GenerateExportHeader)

# The build tree's bin/ is laid out like this folder of the installed tree.
set(CORVEX2_INSTALL_DIR lib/corvex2)
set(CORVEX2_BIN_DIR "${PROJECT_BINARY_DIR}/bin")
set(CORVEX2_PLUGIN_DIR "${CORVEX2_BIN_DIR}/Plugins")
# The add-ons for the TAMREL editor, which the component must not find.
set(CORVEX2_TAMREL_DIR "${CORVEX2_BIN_DIR}/Tamrel")
set(CORVEX2_TEST_DIR "${PROJECT_BINARY_DIR}/tests/bin")
set(CORVEX2_BENCHMARK_DIR "${PROJECT_BINARY_DIR}/benchmarks/bin")
set(CORVEX2_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")

# Builds every add-on that the component loads.
add_custom_target(corvex2_addons)

# Adds every sub-folder that has a CMakeLists.txt, looking through those that have none.
function(corvex2_add_subfolders)
    _corvex2_nested_folders(folders)
    foreach(folder IN LISTS folders)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# corvex2_add_library(<name> [STATIC] [DIRECTORY <dir>] [PUBLIC <lib>...] [PRIVATE <lib>...]
#                     [SOURCES <file>...])
#
# A shared library gets "<folder>/Export.h", which defines <NAME>_EXPORT.
function(corvex2_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STATIC" "DIRECTORY" "PUBLIC;PRIVATE;SOURCES")
    if(arg_STATIC)
        add_library(${name} STATIC)
    else()
        add_library(${name} SHARED)
        file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
        generate_export_header(${name}
            EXPORT_FILE_NAME "${CORVEX2_GENERATED_DIR}/${folder}/Export.h")
        _corvex2_place(${name} "${arg_DIRECTORY}")
    endif()
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    _corvex2_set_up(${name} ${arg_SOURCES})
endfunction()

# corvex2_add_addon(<name> [DIRECTORY <dir>] [LINK <lib>...] [SOURCES <file>...])
#
# The add-on goes where the component finds it, unless DIRECTORY says otherwise.
function(corvex2_add_addon name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY" "LINK;SOURCES")
    add_library(${name} MODULE)
    if(NOT arg_DIRECTORY)
        set(arg_DIRECTORY "${CORVEX2_PLUGIN_DIR}")
        add_dependencies(corvex2_addons ${name})
    endif()
    set_target_properties(${name} PROPERTIES PREFIX "")
    _corvex2_place(${name} "${arg_DIRECTORY}")
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    _corvex2_set_up(${name} ${arg_SOURCES})
endfunction()

# corvex2_add_program(<name> [DIRECTORY <dir>] [LINK <lib>...] [SOURCES <file>...])
function(corvex2_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY" "LINK;SOURCES")
    add_executable(${name})
    _corvex2_place(${name} "${arg_DIRECTORY}")
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    _corvex2_set_up(${name} ${arg_SOURCES})
endfunction()

# corvex2_add_test(<name> [OWN_MAIN] [THREADED] [LINK <lib>...] [NEEDS <target>...]
#                  [SOURCES <file>...])
#
# NEEDS names what the test loads or starts at run time. THREADED tests also run under
# ThreadSanitizer. Test code finds the build's folders through the CORVEX2_*_DIR macros.
function(corvex2_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_MAIN;THREADED" "" "LINK;NEEDS;SOURCES")
    if(NOT arg_OWN_MAIN)
        list(APPEND arg_LINK corvex2_test_main)
    endif()
    corvex2_add_program(${name} DIRECTORY "${CORVEX2_TEST_DIR}"
        LINK ${arg_LINK} corvex2_test_environment SOURCES ${arg_SOURCES})
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    if(arg_THREADED)
        set_tests_properties(${name} PROPERTIES LABELS threaded)
        add_dependencies(corvex2_threaded_tests ${name})
    endif()
endfunction()

# corvex2_add_benchmark(<name> [LINK <lib>...] [NEEDS <target>...] [SOURCES <file>...])
function(corvex2_add_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;NEEDS;SOURCES")
    corvex2_add_program(${name} DIRECTORY "${CORVEX2_BENCHMARK_DIR}"
        LINK ${arg_LINK} corvex2_benchmark_support SOURCES ${arg_SOURCES})
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    add_dependencies(corvex2_benchmarks ${name})
endfunction()

# Builds a target into that folder, or else into bin/. Whatever is in bin/ is also installed.
function(_corvex2_place name directory)
    if(NOT directory)
        set(directory "${CORVEX2_BIN_DIR}")
    endif()
    set_target_properties(${name} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY "${directory}" RUNTIME_OUTPUT_DIRECTORY "${directory}")
    cmake_path(IS_PREFIX CORVEX2_BIN_DIR "${directory}" installed)
    if(installed)
        file(RELATIVE_PATH down "${CORVEX2_BIN_DIR}" "${directory}")
        file(RELATIVE_PATH up "${directory}" "${CORVEX2_BIN_DIR}")
        set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN/${up}")
        install(TARGETS ${name} DESTINATION "${CORVEX2_INSTALL_DIR}/${down}")
    endif()
endfunction()

# The outermost folders below the calling one that have a CMakeLists.txt.
function(_corvex2_nested_folders result)
    file(GLOB_RECURSE folders CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
        CMakeLists.txt)
    list(REMOVE_ITEM folders CMakeLists.txt)
    list(TRANSFORM folders REPLACE "/CMakeLists.txt$" "")
    foreach(folder IN LISTS folders)
        list(FILTER folders EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${folders} PARENT_SCOPE)
endfunction()

function(_corvex2_set_up name)
    set(sources ${ARGN})
    if(NOT sources)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
            *.cpp *.h)
        _corvex2_nested_folders(nested)
        foreach(folder IN LISTS nested ITEMS painter)
            list(FILTER sources EXCLUDE REGEX "^${folder}/")
        endforeach()
        file(GLOB painter CONFIGURE_DEPENDS painter/*.cpp)
        if(painter)
            corvex2_add_artwork(${name} painter)
        endif()
    endif()
    target_sources(${name} PRIVATE ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}" "${CORVEX2_GENERATED_DIR}")
    target_link_libraries(${name} PRIVATE Qt6::Core)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # AUTOMOC watches only the files it has seen, and would miss a class that is merely added.
    if(NOT "${sources}" STREQUAL "${_CORVEX2_SOURCES_${name}}")
        set(_CORVEX2_SOURCES_${name} "${sources}" CACHE INTERNAL "")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
    endif()
    if(CORVEX2_PCH)
        target_include_directories(${name} SYSTEM PRIVATE
            $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_definitions(${name} PRIVATE QT_GUI_LIB QT_WIDGETS_LIB)
        target_precompile_headers(${name} REUSE_FROM corvex2_pch)
    endif()
endfunction()
