# The records, rows and their codec, generated from the .schema files into build/<preset>/generated.
find_program(LEGIONS_PYTHON python3 REQUIRED)

block()
    set(generated ${CMAKE_BINARY_DIR}/generated)
    file(GLOB generator CONFIGURE_DEPENDS scripts/generate_records.py scripts/schema/*.py)
    file(GLOB schemas CONFIGURE_DEPENDS src/protocol/messages/*.schema src/tables/rows/*.schema)

    set(protocol_sources protocol/records.cpp protocol/catalogue.cpp)
    set(tables_sources tables/rows.cpp tables/catalogue.cpp tables/indexes.cpp)
    set(headers protocol/enums.h protocol/records.h protocol/records_fwd.h protocol/request_types.h
                protocol/push_types.h tables/enums.h tables/rows.h tables/rows_fwd.h)
    foreach(schema IN LISTS schemas)
        string(REGEX REPLACE "^.*/src/(.*)\\.schema$" "\\1.h" header ${schema})
        list(APPEND headers ${header})
    endforeach()
    foreach(files protocol_sources tables_sources headers)
        list(TRANSFORM ${files} PREPEND ${generated}/)
    endforeach()

    add_custom_command(OUTPUT ${generated}/records.stamp
        BYPRODUCTS ${headers} ${protocol_sources} ${tables_sources}
        COMMAND ${LEGIONS_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/generate_records.py ${CMAKE_SOURCE_DIR}/src ${generated}
        COMMAND ${CMAKE_COMMAND} -E touch ${generated}/records.stamp
        DEPENDS ${generator} ${schemas}
        COMMENT "Generating records and rows")
    add_custom_target(records DEPENDS ${generated}/records.stamp)

    add_dependencies(protocol_objects records)
    target_include_directories(protocol_objects PUBLIC ${generated})
    target_sources(protocol_objects PRIVATE ${protocol_sources})
    target_sources(tables_objects PRIVATE ${tables_sources})
endblock()

if(NOT LEGIONS_SIMULATION_ONLY)
    legions_fuzzer(records_fuzz SOURCE tests/tables/records_fuzz.cpp INSTRUMENTS base protocol tables)
    target_include_directories(records_fuzz PRIVATE tests)
    add_dependencies(records_fuzz records)
endif()
