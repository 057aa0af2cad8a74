if(NOT LEGIONS_SIMULATION_ONLY)
    legions_program(legions-server SOURCES localserver/main.cpp USES localserver)
    add_dependencies(legions-server content)
endif()
