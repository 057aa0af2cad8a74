# The client, and the revision that its version ends in.
file(CONFIGURE OUTPUT ${LEGIONS_CONTENT_DIR}/revision CONTENT "r1\n")

if(NOT LEGIONS_SIMULATION_ONLY)
    legions_program(legions SOURCES src/app/main.cpp USES game)
    add_dependencies(legions content)
endif()
