# legions-content, and the packing of content/ whenever the tool or a file there has changed.
# A step in src/tools/content/steps/ that needs another library links it to content_tool_objects.
if(LEGIONS_SIMULATION_ONLY)
    return()
endif()

# The drawing of the activities' banners rasterises the art and writes with the packed fonts, as the engine does.
legions_library(content_tool FOLDERS src/tools/content USES tables engine)
legions_program(legions-content SOURCES src/tools/content/main.cpp USES content_tool)
pkg_check_modules(BannerFonts REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(content_tool_objects PUBLIC PkgConfig::BannerFonts)
legions_tests(content_tool FOLDERS tools/content USES content_tool tables_support NO_CONTENT)

block()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS content/*)
    # Removing a file changes no other, but it does change this list.
    file(CONFIGURE OUTPUT content_sources.txt CONTENT "${sources}")
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/content.stamp
        COMMAND legions-content pack content ${LEGIONS_CONTENT_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/content.stamp
        DEPENDS legions-content ${sources} ${CMAKE_BINARY_DIR}/content_sources.txt ${LEGIONS_CONTENT_DIR}/fonts/title.ttf
                ${LEGIONS_CONTENT_DIR}/fonts/body.ttf
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "Packing the content")
    add_custom_target(packed_content DEPENDS ${CMAKE_BINARY_DIR}/content.stamp)
    add_dependencies(content packed_content)
endblock()
