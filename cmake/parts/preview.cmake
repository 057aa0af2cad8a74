if(NOT LEGIONS_SIMULATION_ONLY)
    legions_program(legions-preview SOURCES src/tools/preview/main.cpp USES ui)
    add_dependencies(legions-preview content)
endif()
