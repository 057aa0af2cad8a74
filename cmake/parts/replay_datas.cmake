# The replays that ship with the client for the battle tools' replay player: those of tests/replays, numbered from 1
# in the order of their names, as BFReplayDatas/BFReplayInfo_Binary_<number>.bytes.
if(LEGIONS_SIMULATION_ONLY)
    return()
endif()

file(GLOB replays CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/replays/*.replay)
list(SORT replays)
set(packed_replays)
set(number 0)
foreach(replay IN LISTS replays)
    math(EXPR number "${number} + 1")
    set(packed ${LEGIONS_CONTENT_DIR}/BFReplayDatas/BFReplayInfo_Binary_${number}.bytes)
    add_custom_command(OUTPUT ${packed} COMMAND ${CMAKE_COMMAND} -E copy ${replay} ${packed} DEPENDS ${replay})
    list(APPEND packed_replays ${packed})
endforeach()
add_custom_target(replay_datas DEPENDS ${packed_replays})
add_dependencies(content replay_datas)
