# Settings every target of ours shares.
add_library(tervana_common INTERFACE)
target_compile_features(tervana_common INTERFACE cxx_std_20)
target_compile_options(tervana_common INTERFACE
    -Wall -Wextra -Wno-missing-field-initializers)
if(TERVANA_WERROR)
    target_compile_options(tervana_common INTERFACE -Werror)
endif()
target_compile_definitions(tervana_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CONTEXTLESS_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS)
if(TERVANA_SANITIZE)
    target_compile_options(tervana_common INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(tervana_common INTERFACE -fsanitize=address,undefined)
endif()
target_link_options(tervana_common INTERFACE -Wl,--as-needed)

# Adds a GoogleTest executable registered with ctest. Test folders add their
# sources to it with target_sources(), so one executable can gather the tests
# of many folders that share its labels.
#   tervana_add_test(NAME <name> [SOURCES ...] LIBS ... [LABELS ...] [GUI])
function(tervana_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE tervana_common tvtestmain GTest::gtest GTest::gmock ${T_LIBS})
    tervana_use_pch(${T_NAME} WIDGETS TEST)
    set(env "TERVANA_TESTING=1")
    if(T_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    # One aggregate target per label, so a build can make just the tests it runs.
    foreach(label ${T_LABELS})
        if(NOT TARGET tervana_tests_${label})
            add_custom_target(tervana_tests_${label})
        endif()
        add_dependencies(tervana_tests_${label} ${T_NAME})
    endforeach()
    if(TERVANA_TEST_SHARDS GREATER 0)
        math(EXPR last "${TERVANA_TEST_SHARDS} - 1")
        foreach(shard RANGE ${last})
            add_test(NAME ${T_NAME}_shard${shard} COMMAND ${T_NAME})
            set_tests_properties(${T_NAME}_shard${shard} PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT
                "${env};GTEST_TOTAL_SHARDS=${TERVANA_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
        endforeach()
        return()
    endif()
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES SKIP_RETURN_CODE 77)
    # Set after discovery: gtest_discover_tests passes a list-valued property
    # on as separate words, so all labels but the first would be lost.
    set(properties ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_properties.cmake)
    file(CONFIGURE OUTPUT ${properties} @ONLY CONTENT [=[
if(DEFINED @T_NAME@_TESTS)
    set_tests_properties(${@T_NAME@_TESTS} PROPERTIES LABELS "@T_LABELS@" ENVIRONMENT "@env@")
endif()
]=])
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
endfunction()

# Precompiled headers: the Qt and standard headers nearly every file includes.
# Each target gets its own (a shared one would need identical flags everywhere).
#   tervana_use_pch(<target> CORE|WIDGETS [TEST])
function(tervana_use_pch target kind)
    if(NOT TERVANA_PCH)
        return()
    endif()
    set(headers <algorithm> <functional> <memory> <optional> <string> <vector>
        <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QHash> <QtCore/QList>
        <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>)
    if(kind STREQUAL "WIDGETS")
        list(APPEND headers <QtGui/QColor> <QtGui/QFont> <QtGui/QPainter>
             <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QPushButton> <QtWidgets/QWidget>)
    endif()
    if("TEST" IN_LIST ARGN)
        list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Adds a libFuzzer target for a reader of outside files (clang,
# -DTERVANA_FUZZ=ON); ctest runs it for a bounded time from its seed corpus,
# writing what it finds under the build folder.
#   tervana_add_fuzz(NAME <name> CORPUS <folder> SOURCES ... [LIBS ...] [ENVIRONMENT ...])
function(tervana_add_fuzz)
    cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${F_NAME} ${F_SOURCES})
    target_include_directories(${F_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/corelib ${PROJECT_SOURCE_DIR}/vdx)
    target_link_libraries(${F_NAME} PRIVATE tervana_common ${F_LIBS})
    target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
    set(found ${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}-found)
    file(MAKE_DIRECTORY ${found})
    add_test(NAME ${F_NAME}
             COMMAND ${F_NAME} -max_total_time=60 -timeout=10 -rss_limit_mb=2048 ${found} ${F_CORPUS})
    set_tests_properties(${F_NAME} PROPERTIES LABELS fuzz
                         ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;${F_ENVIRONMENT}")
endfunction()
