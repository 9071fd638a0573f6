# Build functions shared by every folder of the tree. Sources are taken from the folder itself, so adding a file
# needs no edit here.

# vib_library(<target> [QT] [DEPS <targets>...] [RECURSE]): a static library from the .cpp files of the current folder;
# main.cpp and the build-time generators make_*.cpp are left out.
function(vib_library target)
    cmake_parse_arguments(ARG "QT;RECURSE" "" "DEPS" ${ARGN})
    if(ARG_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    endif()
    list(FILTER sources EXCLUDE REGEX "/(main|make_[A-Za-z_]+)\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    if(ARG_QT)
        target_link_libraries(${target} PUBLIC Qt6::Widgets Qt6::PrintSupport)
        target_precompile_headers(${target} PRIVATE <QtWidgets> <QtGui>)
    else()
        set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
endfunction()

# vib_program(<target> <file name> <library>): a program from main.cpp of the current folder and its library.
function(vib_program target filename library)
    add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    target_link_libraries(${target} PRIVATE ${library})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${filename})
endfunction()

# vib_test(<target> DEPS <targets>...): one GoogleTest program from the .cpp files of the current folder. Window
# tests run on the offscreen platform.
function(vib_test target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} vib_testmain GTest::gtest)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    include(GoogleTest)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# vib_example_sets(<program target> <basic> <extended> <custom>): ships a simulator's example sets from its folder
# beside the program. The basic and extended sets follow their sources; the custom set is the user's once it is in
# the program's folder, so it is copied only where none exists.
function(vib_example_sets target basic extended custom)
    set(shipped)
    foreach(name ${basic} ${extended})
        set(out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
        add_custom_command(OUTPUT ${out}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${out}
            DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name})
        list(APPEND shipped ${out})
    endforeach()
    add_custom_target(${target}_examples ALL DEPENDS ${shipped}
        COMMAND ${CMAKE_COMMAND} -DFROM=${CMAKE_CURRENT_SOURCE_DIR}/${custom}
            -DTO=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${custom} -P ${PROJECT_SOURCE_DIR}/cmake/CopyIfAbsent.cmake)
    add_dependencies(${target} ${target}_examples)
endfunction()
