# How libraries and programs are declared. Sources are found by folder.

# The .cpp files under the folders, but for programs' main.cpp and those matching `except`.
function(legions_find_sources result except)
    list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
    list(TRANSFORM patterns APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(except)
        list(FILTER sources EXCLUDE REGEX "${except}")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# legions_library(name FOLDERS ... [EXCEPT regex] [USES our libraries] [LINKS others' libraries] [OPTIMISED] [TESTING])
#
# Features register themselves from static objects that nothing refers to, which a linker would drop from an archive.
# So `name` passes on all the objects of `name_objects`; add generated sources to the latter.
# OPTIMISED libraries are optimised in the dev build too, so that the game runs fluently there.
function(legions_library name)
    cmake_parse_arguments(arg "OPTIMISED;TESTING" "EXCEPT" "FOLDERS;USES;LINKS" ${ARGN})
    legions_find_sources(sources "${arg_EXCEPT}" ${arg_FOLDERS})
    if(NOT sources)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
    # Kept for the fuzzers, which compile the sources anew and so must link what they call.
    set_target_properties(${name}_objects PROPERTIES LEGIONS_LINKS "${arg_LINKS}")
    if(arg_OPTIMISED)
        legions_compile_as(${name}_objects optimised optimised)
    elseif(arg_TESTING)
        legions_compile_as(${name}_objects plain testing)
    else()
        legions_compile_as(${name}_objects plain plain)
    endif()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
endfunction()

# legions_feature(name [FOLDERS ...] [EXCEPT regex] USES features and libraries [OPTIMISED]) is a library of the
# features, found in src/name unless FOLDERS says otherwise. The order of these lines is the order of the features;
# scripts/check_includes.py reads it from here.
function(legions_feature name)
    cmake_parse_arguments(arg "OPTIMISED" "EXCEPT" "FOLDERS;USES" ${ARGN})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS src/${name})
    endif()
    if(arg_OPTIMISED)
        set(optimised OPTIMISED)
    endif()
    legions_library(${name} FOLDERS ${arg_FOLDERS} EXCEPT "${arg_EXCEPT}" USES ${arg_USES} ${optimised})
    set_property(GLOBAL APPEND PROPERTY LEGIONS_FEATURES ${name})
endfunction()

# legions_all_features(name) is one library that links every feature declared so far.
function(legions_all_features name)
    get_property(features GLOBAL PROPERTY LEGIONS_FEATURES)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${features})
endfunction()

# legions_program(name [SOURCES files] [FOLDERS ...] USES libraries), built into build/<preset>/bin.
function(legions_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;FOLDERS;USES" ${ARGN})
    if(arg_FOLDERS)
        legions_find_sources(sources "" ${arg_FOLDERS})
    endif()
    add_executable(${name} ${arg_SOURCES} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    legions_compile_as(${name} plain plain)
endfunction()

# legions_fuzzer(name SOURCE file INSTRUMENTS libraries), built on demand. The libraries' sources are compiled into it
# anew, so that the fuzzer sees their branches and the sanitizers their accesses.
function(legions_fuzzer name)
    cmake_parse_arguments(arg "" "SOURCE" "INSTRUMENTS" ${ARGN})
    add_executable(${name} EXCLUDE_FROM_ALL ${arg_SOURCE})
    foreach(library IN LISTS arg_INSTRUMENTS)
        target_sources(${name} PRIVATE $<TARGET_PROPERTY:${library}_objects,SOURCES>)
        target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${library}_objects,INCLUDE_DIRECTORIES>)
        get_target_property(links ${library}_objects LEGIONS_LINKS)
        if(links)
            target_link_libraries(${name} PRIVATE ${links})
        endif()
    endforeach()
    set(sanitizers -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
    target_compile_options(${name} PRIVATE ${sanitizers})
    target_link_options(${name} PRIVATE ${sanitizers})
endfunction()
