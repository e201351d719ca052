# Helpers that keep every folder's CMakeLists down to its sources and its link line.

add_library(tavo_warnings INTERFACE)
target_compile_options(tavo_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                       -Wold-style-cast -Wcast-align -Woverloaded-virtual
                       -Wimplicit-fallthrough -Wno-missing-field-initializers)
# GCC 12 reports false -Wrestrict positives inside std::string, and false -Wmaybe-uninitialized
# ones inside std::variant, at -O2 and above.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(tavo_warnings INTERFACE -Wno-restrict $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>)
endif()
# GCC warns about a class deriving from a type in an anonymous namespace unless that type is in
# the main file; in a jumbo build no test fixture is, though each is still used by one file only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_UNITY_BUILD)
    target_compile_options(tavo_warnings INTERFACE -Wno-subobject-linkage)
endif()
if(TAVO_WERROR)
    target_compile_options(tavo_warnings INTERFACE -Werror)
endif()

# tavo_library(<target> SOURCES ... [PUBLIC ...] [PRIVATE ...])
# One static library per folder; sources are given relative to the folder.
function(tavo_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} tavo_warnings)
endfunction()

# tavo_test(<executable> SOURCES ... LIBS ...)
# Adds a folder's test sources (relative to the folder) to a GoogleTest executable shared by a
# whole layer or subsystem group (tests_engine, tests_tavo, ...), created by the first folder that
# names it. Few executables keep links and disk flat as folders are added. Every case is
# discovered by CTest as "<executable>.<Suite>.<Case>". Tests run with the repository root as
# their working directory whatever folder they are started from (tests/support/TestMain.cpp), so
# they read content/ and tests/fixtures/ by relative path.
function(tavo_test target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT TARGET ${target})
        add_executable(${target})
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
        target_link_libraries(${target} PRIVATE tavo_test_support GTest::gtest GTest::gmock tavo_warnings)
        gtest_discover_tests(${target} TEST_PREFIX "${target}." DISCOVERY_TIMEOUT 120)
        # A jumbo build compiles each folder's tests together, never with another folder's.
        set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    endif()
    target_sources(${target} PRIVATE ${ARG_SOURCES})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set_source_files_properties(${ARG_SOURCES} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${folder})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
endfunction()

# tavo_benchmark(<target> SOURCES ... LIBS ...)
# Benchmarks are not part of the default build: scripts/bench.sh builds them (target tavo_benchmarks).
function(tavo_benchmark target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark tavo_warnings)
    target_compile_definitions(${target} PRIVATE TAVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_dependencies(tavo_benchmarks ${target})
endfunction()

# tavo_add_folders(<folder>...)
# Adds the listed subfolders, in order. A listed folder without a CMakeLists.txt, or a subfolder
# with one that is not listed, stops the configure step: a list never names a module that does not
# exist, and a new module is never silently left out of the build.
function(tavo_add_folders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(child ${children})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt AND NOT child IN_LIST ARGN)
            message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${child} has a CMakeLists.txt but is not listed "
                                "in ${CMAKE_CURRENT_LIST_FILE}")
        endif()
    endforeach()
    foreach(folder ${ARGN})
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE} lists '${folder}', which has no CMakeLists.txt")
        endif()
        add_subdirectory(${folder})
    endforeach()
endfunction()
