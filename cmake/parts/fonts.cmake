# The fonts come from Debian's packages and are packed with the content.
if(LEGIONS_SIMULATION_ONLY)
    return()
endif()

function(legions_pack_font name source)
    set(packed ${LEGIONS_CONTENT_DIR}/fonts/${name}.ttf)
    add_custom_command(OUTPUT ${packed} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${packed} DEPENDS ${source})
    add_custom_target(packed_font_${name} DEPENDS ${packed})
    add_dependencies(content packed_font_${name})
endfunction()

# Every other font draws what it lacks in the body font.
set(body_font /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
legions_pack_font(body ${body_font})
legions_pack_font(title /usr/share/fonts/truetype/crosextra/Caladea-Bold.ttf)

# A name keeps to the characters that the body font draws, on the client and the server alike (base/text/names.h).
block()
    set(generated ${CMAKE_BINARY_DIR}/generated/fonts)
    set(drawn ${generated}/drawn_characters.inc)
    add_custom_command(OUTPUT ${drawn}
        COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/drawn_characters.py ${body_font} ${drawn}
        DEPENDS scripts/drawn_characters.py ${body_font}
        COMMENT "Listing the characters that the body font draws")
    target_sources(base_objects PRIVATE ${drawn})
    target_include_directories(base_objects PRIVATE ${generated})
endblock()
