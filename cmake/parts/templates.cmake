# Templates and sprite sheets are read as they are written, so an edit shows without a build.
file(MAKE_DIRECTORY ${LEGIONS_CONTENT_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/templates ${LEGIONS_CONTENT_DIR}/templates SYMBOLIC)
file(MAKE_DIRECTORY ${LEGIONS_CONTENT_DIR}/art)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/art/sprites ${LEGIONS_CONTENT_DIR}/art/sprites SYMBOLIC)
