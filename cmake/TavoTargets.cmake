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

# tavo_test(<target> SOURCES ... LIBS ...)
# A GoogleTest executable whose cases are discovered by CTest. The working directory is the
# repository root so tests can read content/ and tests/fixtures/ by relative path.
function(tavo_test target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} tavo_test_support GTest::gtest GTest::gmock tavo_warnings)
    gtest_discover_tests(${target} TEST_PREFIX "${target}." WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "TAVO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# tavo_benchmark(<target> SOURCES ... LIBS ...)
function(tavo_benchmark target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark tavo_warnings)
endfunction()

# Adds a subfolder only when it has a CMakeLists.txt, so folders can be filled one at a time.
function(tavo_add_folders)
    foreach(folder ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
