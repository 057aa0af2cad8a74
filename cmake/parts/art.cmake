# Builds the models and sounds that content/art describes.
if(NOT LEGIONS_SIMULATION_ONLY)
    file(GLOB_RECURSE art_inputs CONFIGURE_DEPENDS content/art/*.model content/art/*.sound scripts/art/*.py)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/art.json
        COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/make_art.py ${CMAKE_SOURCE_DIR}/content/art
                ${LEGIONS_CONTENT_DIR} ${CMAKE_BINARY_DIR}/art.json
        DEPENDS ${art_inputs} scripts/make_art.py
        COMMENT "Making models and sounds")
    # Pictures and sprite effects are read as they are written.
    file(MAKE_DIRECTORY ${LEGIONS_CONTENT_DIR})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/art ${LEGIONS_CONTENT_DIR}/art SYMBOLIC)
    add_custom_target(art DEPENDS ${CMAKE_BINARY_DIR}/art.json)
    add_dependencies(content art)

    legions_program(legions-models SOURCES src/tools/models/main.cpp USES engine)
    add_dependencies(legions-models content)
endif()
