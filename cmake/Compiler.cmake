# Language level, warnings, sanitizers and build speed, for every target of the project.

option(CORVEX2_WERROR "Treat compiler warnings as errors" OFF)
option(CORVEX2_PCH "Precompile the Qt and standard headers" ON)
set(CORVEX2_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# Programs are compiled like libraries, so that one precompiled header fits both.
add_compile_options(-fPIC)
# Tables with designated initialisers leave out the fields that keep their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers
    $<$<BOOL:${CORVEX2_WERROR}>:-Werror>)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)
add_link_options(LINKER:--as-needed)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A library that holds a unique symbol can never be unloaded.
    add_compile_options(-fno-gnu-unique)
endif()

if(CORVEX2_SANITIZE)
    add_compile_options(-fsanitize=${CORVEX2_SANITIZE} -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CORVEX2_SANITIZE})
else()
    add_link_options(LINKER:--no-undefined)
endif()

find_program(CORVEX2_MOLD mold)
if(CORVEX2_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CORVEX2_CCACHE ccache)
if(CORVEX2_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CORVEX2_CCACHE})
endif()

if(CORVEX2_PCH)
    file(CONFIGURE OUTPUT pch.cpp CONTENT "")
    add_library(corvex2_pch OBJECT "${PROJECT_BINARY_DIR}/pch.cpp")
    target_link_libraries(corvex2_pch PRIVATE Qt6::Widgets)
    target_precompile_headers(corvex2_pch PRIVATE
        <algorithm> <array> <atomic> <cmath> <functional> <memory> <mutex> <optional> <span>
        <vector> <QApplication> <QDataStream> <QDebug> <QHash> <QLabel> <QMap> <QMouseEvent>
        <QMutex> <QPainter> <QPixmap> <QPointer> <QThread> <QTimer> <QUuid> <QVariant> <QWidget>)
endif()
