# The connection's framing and the messages' headers, with the snapshot that the login result carries.
if(NOT LEGIONS_SIMULATION_ONLY)
    legions_fuzzer(frames_fuzz SOURCE tests/core/frames_fuzz.cpp INSTRUMENTS base protocol)
    target_sources(frames_fuzz PRIVATE src/core/net/connection.cpp)
    # The protocol's sources include records that the build generates.
    add_dependencies(frames_fuzz records)
endif()
