# The resource package, the bundles and the expansion file, made from what the other packing steps have written.
if(LEGIONS_SIMULATION_ONLY)
    return()
endif()

add_custom_command(OUTPUT ${LEGIONS_CONTENT_DIR}/resources.zip
    COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/make_packages.py ${LEGIONS_CONTENT_DIR}
    DEPENDS scripts/make_packages.py ${CMAKE_BINARY_DIR}/content.stamp ${CMAKE_BINARY_DIR}/art.json
    COMMENT "Archiving the content")
add_custom_target(packages DEPENDS ${LEGIONS_CONTENT_DIR}/resources.zip)
add_dependencies(packages packed_content art)
add_dependencies(content packages)

legions_fuzzer(archive_fuzz SOURCE tests/resources/archive_fuzz.cpp INSTRUMENTS base)
target_sources(archive_fuzz PRIVATE src/resources/archives/unzip.cpp src/core/util/workers.cpp)
target_link_libraries(archive_fuzz PRIVATE PkgConfig::Archives)
