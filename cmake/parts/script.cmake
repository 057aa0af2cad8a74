# The script interpreter's generated tables and its scrambling key.
set(LEGIONS_SCRIPT_KEY 167 CACHE STRING "The byte with which stored battle scripts are scrambled")
find_program(LEGIONS_PYTHON python3 REQUIRED)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/script_tables.cpp
    COMMAND ${LEGIONS_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/const_gen.py ${CMAKE_BINARY_DIR}/script_tables.cpp
    DEPENDS scripts/const_gen.py
    COMMENT "Generating the fixed-point and character tables")
target_sources(script_objects PRIVATE ${CMAKE_BINARY_DIR}/script_tables.cpp)
set_source_files_properties(src/script/files/lua_root_tools.cpp
    PROPERTIES COMPILE_DEFINITIONS LEGIONS_SCRIPT_KEY=${LEGIONS_SCRIPT_KEY})

if(LEGIONS_SIMULATION_ONLY)
    return()
endif()
target_link_libraries(content_tool_objects PUBLIC script)
legions_fuzzer(script_fuzz SOURCE tests/script/chunk_fuzz.cpp INSTRUMENTS base script)
