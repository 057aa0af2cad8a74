# Only the code that reads and sets text is instrumented; fonts and sprites come from the engine as it is built.
if(NOT LEGIONS_SIMULATION_ONLY)
    legions_fuzzer(markup_fuzz SOURCE tests/engine/text/markup_fuzz.cpp)
    target_sources(markup_fuzz PRIVATE src/engine/text/markup.cpp src/engine/text/text_layout.cpp)
    target_link_libraries(markup_fuzz PRIVATE base ${LEGIONS_ENGINE_LIBRARIES}
        "$<FILTER:$<TARGET_OBJECTS:engine_objects>,EXCLUDE,/text/(markup|text_layout)\\.cpp>")
    add_dependencies(markup_fuzz engine_objects content)
endif()
