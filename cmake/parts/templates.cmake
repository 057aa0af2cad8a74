# Templates are read as they are written, so an edit shows without a build.
file(MAKE_DIRECTORY ${LEGIONS_CONTENT_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content/templates ${LEGIONS_CONTENT_DIR}/templates SYMBOLIC)
