# legions-battle. It links nothing of the engine, so a cross build makes it too.
legions_program(legions-battle SOURCES src/tools/battle_cli/main.cpp FOLDERS src/tools/battle_cli
    USES simulation)
if(TARGET script_tests)
    add_dependencies(script_tests legions-battle)
endif()
