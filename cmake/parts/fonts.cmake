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

legions_pack_font(body /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
legions_pack_font(title /usr/share/fonts/truetype/crosextra/Caladea-Bold.ttf)
