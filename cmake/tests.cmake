# One test program and one benchmark program a layer. Tests include their support as "support/<layer>/...".
enable_testing()
include(GoogleTest)
add_custom_target(benchmarks)

legions_library(base_support FOLDERS tests/support/base USES base gmock gtest TESTING)
target_include_directories(base_support_objects PUBLIC tests)
legions_library(engine_support FOLDERS tests/support/engine USES base_support engine TESTING)
legions_library(tables_support FOLDERS tests/support/tables USES base_support tables TESTING)
legions_library(server_support FOLDERS tests/support/server USES tables_support localserver TESTING)
# The registry of the strings that the schema leaves unbounded is read where the script that checks it reads it.
set_source_files_properties(tests/support/server/unbounded_strings.cpp PROPERTIES COMPILE_DEFINITIONS
                            LEGIONS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
legions_library(interface_support FOLDERS tests/support/interface USES engine_support ui TESTING)
legions_library(session_support FOLDERS tests/support/session USES engine_support server_support core TESTING)
legions_library(flow_support FOLDERS tests/support/flow USES session_support flow TESTING)
legions_library(game_support FOLDERS tests/support/game USES flow_support game TESTING)
legions_library(db_support FOLDERS tests/support/db USES base_support TESTING)
legions_library(test_main FOLDERS tests/support/runner USES base_support TESTING)

# legions_tests(name [FOLDERS under tests/] [FEATURES] USES libraries [NO_CONTENT] [MEMORY_MIB the most a test holds])
# makes name_tests, and name_bench from bench/name. FEATURES adds the folder tests/<feature> of every feature declared,
# so that a new feature's tests are found by their folder.
# A test that runs longer than its limit is taken to hang: the runner's watch ends it, naming it
# (tests/support/runner/hang_watch.h), and ctest kills it a little later, should the watch itself be stuck. The
# sanitizers' and the coverage builds run several times slower, and far slower again on a machine that other work
# shares: at a load of 55 on 15 cores a window's journey of 13 s took 248 s under the sanitizers, and one of 21 s
# ran past the old limit of 330 s. The journeys that play the game longest have a limit of
# their own, and ctest counts each of them as several tests, so that fewer run beside them on a busy machine. They also
# cost more than any other, so that a fresh build, which has no timings yet, starts them first rather than last, where
# they would stretch the run's end on their own.
if(LEGIONS_FLAVOUR MATCHES "^(sanitize|coverage)$")
    set(legions_test_seconds 600)
else()
    set(legions_test_seconds 110)
endif()
math(EXPR legions_long_test_seconds "${legions_test_seconds} * 3")
# Those that took 40 s or more in the sanitizers' build at a load of 30 on 15 cores, three tests at a time.
set(legions_long_tests
    FreshAccount.*
    Every/Controls.EachLeadsSomewhere/UI_LoginBonus
    Every/Controls.EachLeadsSomewhere/UI_DailyTaskActivity
    Every/Controls.EachLeadsSomewhere/UI_LevelBattlePass
    Every/Controls.EachLeadsSomewhere/UI_Activite_ZaPuMan
    Every/Controls.EachLeadsSomewhere/UI_NewOncePayActivity
    Every/Controls.EachLeadsSomewhere/UI_OncePayActivity1
    Every/Controls.EachLeadsSomewhere/UIS_Town
    Every/Controls.EachLeadsSomewhere/UI_Overlord
    Every/Controls.EachLeadsSomewhere/UI_SevenDayActivities
    Every/Controls.EachLeadsSomewhere/UI_Fund
    # The client's round of the content sweep, which shows dozens of windows in one test.
    ContentCopy.*)
list(JOIN legions_long_tests ":" legions_long_tests)
set(legions_long_test_processors 3)
set(legions_long_test_cost 1000)
set(legions_test_grace 30)
# A test program waits for the memory it needs before its tests start (tests/support/runner/memory_gate.h), for at
# most half its limit, and ctest's limit leaves it that time besides. The needs are the most that one test of the
# program was seen to hold, with some room: under the sanitizers a game test that draws windows held 1.0 to 1.8 GB,
# any other up to 0.4 GB; in the other builds a game test about 0.3 GB, any other up to 0.15 GB.
math(EXPR legions_test_memory_patience "${legions_test_seconds} / 2")
if(LEGIONS_FLAVOUR STREQUAL "sanitize")
    set(legions_test_memory_mib 500)
    set(legions_game_test_memory_mib 1900)
else()
    set(legions_test_memory_mib 200)
    set(legions_game_test_memory_mib 400)
endif()
math(EXPR legions_test_timeout "${legions_test_seconds} + ${legions_test_memory_patience} + ${legions_test_grace}")
math(EXPR legions_long_test_timeout
     "${legions_long_test_seconds} + ${legions_test_memory_patience} + ${legions_test_grace}")
target_compile_definitions(test_main_objects PRIVATE LEGIONS_TEST_SECONDS=${legions_test_seconds}
    LEGIONS_LONG_TEST_SECONDS=${legions_long_test_seconds} LEGIONS_LONG_TESTS="${legions_long_tests}"
    LEGIONS_TEST_MEMORY_PATIENCE_SECONDS=${legions_test_memory_patience})

function(legions_tests name)
    cmake_parse_arguments(arg "NO_CONTENT;FEATURES" "MEMORY_MIB" "FOLDERS;USES" ${ARGN})
    if(NOT arg_MEMORY_MIB)
        set(arg_MEMORY_MIB ${legions_test_memory_mib})
    endif()
    if(arg_FEATURES)
        get_property(features GLOBAL PROPERTY LEGIONS_FEATURES)
        list(APPEND arg_FOLDERS ${features})
    endif()
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS ${name})
    endif()
    list(TRANSFORM arg_FOLDERS PREPEND tests/)
    legions_find_sources(tests "_fuzz\\.cpp$" ${arg_FOLDERS})
    if(tests)
        add_executable(${name}_tests ${tests})
        target_link_libraries(${name}_tests PRIVATE test_main ${arg_USES})
        legions_compile_as(${name}_tests plain testing)
        # Labelled by their program, so that a run can take the tests of some programs alone.
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                             TEST_FILTER "-${legions_long_tests}"
                             PROPERTIES TIMEOUT ${legions_test_timeout} LABELS ${name}_tests
                                        ENVIRONMENT LEGIONS_TEST_MEMORY_MIB=${arg_MEMORY_MIB})
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                             TEST_FILTER "${legions_long_tests}"
                             PROPERTIES TIMEOUT ${legions_long_test_timeout} PROCESSORS ${legions_long_test_processors}
                                        COST ${legions_long_test_cost} LABELS ${name}_tests
                                        ENVIRONMENT LEGIONS_TEST_MEMORY_MIB=${arg_MEMORY_MIB})
        if(NOT arg_NO_CONTENT)
            add_dependencies(${name}_tests content)
        endif()
    endif()

    legions_find_sources(benchmarks "" bench/${name})
    if(benchmarks)
        add_executable(${name}_bench EXCLUDE_FROM_ALL ${benchmarks} bench/main.cpp)
        target_link_libraries(${name}_bench PRIVATE base_support ${arg_USES} benchmark)
        legions_compile_as(${name}_bench plain plain)
        add_dependencies(benchmarks ${name}_bench)
        if(NOT arg_NO_CONTENT)
            add_dependencies(${name}_bench content)
        endif()
    endif()
endfunction()

legions_tests(base USES base NO_CONTENT)
legions_tests(protocol USES protocol NO_CONTENT)
# The snapshot's decoding beside Protocol Buffers decoding the same content, in a mirror made for the benchmark alone.
block()
    find_package(Protobuf REQUIRED)
    set(mirror ${CMAKE_BINARY_DIR}/generated/snapshot_mirror)
    file(GLOB schemas CONFIGURE_DEPENDS src/protocol/messages/*.schema scripts/schema/*.py)
    add_custom_command(OUTPUT ${mirror}/snapshot_mirror.proto ${mirror}/snapshot_mirror.h
        COMMAND python3 ${CMAKE_SOURCE_DIR}/bench/protocol/mirror_snapshot.py ${CMAKE_SOURCE_DIR}/src ${mirror}
        DEPENDS bench/protocol/mirror_snapshot.py ${schemas}
        COMMENT "Mirroring the snapshot for Protocol Buffers")
    add_custom_command(OUTPUT ${mirror}/snapshot_mirror.pb.cc ${mirror}/snapshot_mirror.pb.h
        COMMAND protobuf::protoc --cpp_out=${mirror} -I ${mirror} ${mirror}/snapshot_mirror.proto
        DEPENDS ${mirror}/snapshot_mirror.proto protobuf::protoc)
    # Their code is theirs: it is held to none of our warnings.
    set_source_files_properties(${mirror}/snapshot_mirror.pb.cc PROPERTIES COMPILE_OPTIONS -w)
    target_sources(protocol_bench PRIVATE ${mirror}/snapshot_mirror.pb.cc ${mirror}/snapshot_mirror.h)
    target_include_directories(protocol_bench SYSTEM PRIVATE ${mirror})
    target_link_libraries(protocol_bench PRIVATE protobuf::libprotobuf)
endblock()
legions_tests(tables USES tables)
legions_tests(script USES script NO_CONTENT)
legions_tests(simulation USES simulation)
legions_tests(engine USES engine_support)
legions_tests(crowd USES crowd engine_support)
# These count the blocks that their work allocates.
target_sources(simulation_bench PRIVATE bench/counted_allocations.cpp)
target_sources(crowd_bench PRIVATE bench/counted_allocations.cpp)
legions_tests(localserver USES server_support)
# `make content-sweep`: values planted into the packed content, each served to a bare client in a process of its own.
legions_library(sweep FOLDERS tests/sweep EXCEPT "/tests/sweep/tests/" USES content_tool server_support)
# The sweep finds in the sources which tables the code looks rows up in.
set_source_files_properties(tests/sweep/lookups.cpp PROPERTIES COMPILE_DEFINITIONS
                            LEGIONS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
legions_program(content_sweep SOURCES tests/sweep/main.cpp USES sweep)
add_dependencies(content_sweep content)
legions_tests(sweep FOLDERS sweep/tests USES sweep)
legions_tests(core USES session_support)
legions_tests(resources USES resources session_support PkgConfig::Archives)
legions_tests(ui USES interface_support)
legions_tests(flow USES flow_support)
# The shared journeys and the gallery's checks, and the tests of each feature in its own folder.
legions_tests(game USES game_support db_support FOLDERS journeys gallery FEATURES
              MEMORY_MIB ${legions_game_test_memory_mib})
# Only a benchmark: the start of the program, alone in its process.
legions_tests(start USES game_support MEMORY_MIB ${legions_game_test_memory_mib})
