# One folder of the app, as the library phonics_<name>. With a MODULE it is also the QML module
# Phonics.<MODULE>, holding the folder's classes and LAYOUTS.
function(phonics_add_library name)
    cmake_parse_arguments(arg "" "MODULE" "SOURCES;LAYOUTS;LINKS;PRIVATE_LINKS" ${ARGN})
    set(target phonics_${name})
    add_library(${target} SHARED ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    install(TARGETS ${target} LIBRARY DESTINATION lib/phonics)
    if(NOT arg_MODULE)
        return()
    endif()

    # The generated type registration includes headers by their bare names.
    foreach(source IN LISTS arg_SOURCES)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()
    set(dependencies QtQuick)
    if(NOT name STREQUAL "platform")
        list(APPEND dependencies Phonics.Platform)
    endif()
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target}
        URI Phonics.${arg_MODULE}
        VERSION 1.0
        NO_PLUGIN
        NO_LINT
        RESOURCE_PREFIX /
        DEPENDENCIES ${dependencies}
        QML_FILES ${arg_LAYOUTS})
endfunction()

# One test program, built from <name>.cpp and labelled with its folder's name. It runs without a screen,
# given ARGS. A long one runs in several SHARES side by side, each told its own by PHONICS_SHARE ("2/8").
function(phonics_add_test name)
    cmake_parse_arguments(arg "" "SHARES" "SOURCES;LINKS;ARGS" ${ARGN})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME label)
    add_executable(${name} ${name}.cpp ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LINKS})
    set(environment
        QT_QPA_PLATFORM=offscreen
        QT_QUICK_BACKEND=software
        LC_ALL=C.UTF-8
        QTEST_FUNCTION_TIMEOUT=36000000 # CTest keeps the time.
        PHONICS_SOURCE_DIR=${PROJECT_SOURCE_DIR})
    if(NOT arg_SHARES)
        set(arg_SHARES 1)
    endif()
    foreach(share RANGE 1 ${arg_SHARES})
        set(test ${name})
        if(arg_SHARES GREATER 1)
            string(APPEND test .${share})
        endif()
        add_test(NAME ${test} COMMAND ${name} ${arg_ARGS})
        set_tests_properties(${test} PROPERTIES
            LABELS ${label} ENVIRONMENT "${environment};PHONICS_SHARE=${share}/${arg_SHARES}")
    endforeach()
endfunction()
