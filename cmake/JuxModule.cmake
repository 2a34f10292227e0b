# Helpers shared by the module folders.

# Warnings are errors in our own code; third-party headers come in as SYSTEM includes.
function(jux_target_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    # g++ 12 at -O3 reports overlapping copies inside libstdc++'s own string concatenation that cannot
    # happen (its bug 105329); the warning is off for that compiler only.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# jux_add_module(<name> [RECURSE] [FOLDER <dir>] [EXCLUDE <dirs...>] [DEPENDS <targets...>])
# Builds the static library jux_<name> from the .cpp files of the calling folder, or of FOLDER (and its
# subfolders with RECURSE, less the EXCLUDE folders, which are libraries of their own, and EXCLUDE files,
# which belong to an executable). Sources are
# globbed so that a new class needs no edit here.
function(jux_add_module name)
    cmake_parse_arguments(ARG "RECURSE" "FOLDER" "DEPENDS;EXCLUDE" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARG_FOLDER)
        set(folder ${ARG_FOLDER})
    endif()
    if(ARG_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    endif()
    foreach(excluded IN LISTS ARG_EXCLUDE)
        set(kept "")
        foreach(source IN LISTS sources)
            string(FIND "${source}" "${excluded}/" at)
            if(NOT at EQUAL 0 AND NOT source STREQUAL excluded)
                list(APPEND kept ${source})
            endif()
        endforeach()
        set(sources ${kept})
    endforeach()
    if(NOT sources)
        # A module whose first class has not come yet still gives a target to link against.
        set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/jux_${name}_empty.cpp)
        file(WRITE ${placeholder} "// no sources yet\n")
        set(sources ${placeholder})
    endif()
    add_library(jux_${name} STATIC ${sources})
    target_include_directories(jux_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(jux_${name} PUBLIC ${ARG_DEPENDS})
    jux_target_warnings(jux_${name})
endfunction()

# jux_add_tests(<module> <folder> [FLAT] LIBS <libraries...>)
# One GoogleTest executable per module from tests/<folder>/**/*_test.cpp (only tests/<folder>/*_test.cpp
# with FLAT, for a module whose subfolder is a module of its own, as db and db/sql).
function(jux_add_tests module folder)
    cmake_parse_arguments(ARG "FLAT" "" "LIBS" ${ARGN})
    if(ARG_FLAT)
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
    endif()
    if(NOT sources)
        return()
    endif()
    add_executable(jux_${module}_tests ${sources} ${PROJECT_SOURCE_DIR}/tests/support/LeakSuppressions.cpp)
    target_link_libraries(jux_${module}_tests PRIVATE ${ARG_LIBS} jux_test_support GTest::gmock GTest::gtest_main)
    target_compile_definitions(jux_${module}_tests PRIVATE
        JUX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    jux_target_warnings(jux_${module}_tests)
    # Not position-independent: the loader then has no pointers to relocate in the executable's data at
    # each start, about a tenth of a second of every test process in the sanitizer build.
    target_link_options(jux_${module}_tests PRIVATE -no-pie)
    if(JUX_SANITIZE)
        # The sanitizers name their stack frames only when a report is printed (see the script).
        set_target_properties(jux_${module}_tests PROPERTIES
            CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/test-launcher)
    endif()
    gtest_discover_tests(jux_${module}_tests DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
