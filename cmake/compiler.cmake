# Compiler flags of the flavours, the compiler cache and the precompiled headers.
set(LEGIONS_FLAVOUR dev CACHE STRING "dev, sanitize, integers, release, profile or coverage")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/scripts/compile.sh ${CMAKE_SOURCE_DIR})

# Prices and power must come out alike on every machine, so no operations are fused.
set(LEGIONS_FLAGS -std=c++20 -pthread -ffp-contract=off -g1 -DGLM_ENABLE_EXPERIMENTAL)
set(LEGIONS_FLAGS_plain -O0)
set(LEGIONS_FLAGS_optimised -O1)

# The profile flavour is the release one with frame pointers, so that a sampling profiler sees whole call stacks.
if(LEGIONS_FLAVOUR STREQUAL "profile")
    list(APPEND LEGIONS_FLAGS -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer)
endif()
if(LEGIONS_FLAVOUR MATCHES "^(release|profile)$")
    list(APPEND LEGIONS_FLAGS -DNDEBUG)
    set(LEGIONS_FLAGS_plain -O2)
    set(LEGIONS_FLAGS_optimised -O2)
else()
    list(APPEND LEGIONS_FLAGS -D_GLIBCXX_ASSERTIONS)
endif()
if(LEGIONS_FLAVOUR STREQUAL "sanitize")
    list(APPEND LEGIONS_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
# The integers flavour checks what no crash shows: a signed overflow, a division by zero, an integer narrowed or
# changing its sign where it is converted without a cast, a float too large for the integer it is cast to, an index past
# an array. A report goes on after it is told, so that one run tells them all; the content sweep serves its copies in
# it (`make content-sweep PRESET=integers`), where every report in the server's log is a finding. Code of the system's
# libraries is not checked.
if(LEGIONS_FLAVOUR STREQUAL "integers")
    set(integer_checks
        signed-integer-overflow,integer-divide-by-zero,implicit-conversion,float-cast-overflow,bounds)
    list(APPEND LEGIONS_FLAGS -fsanitize=${integer_checks} -fsanitize-recover=all
         -fsanitize-ignorelist=${CMAKE_SOURCE_DIR}/cmake/integer_checks_ignored.txt)
    set(LEGIONS_FLAGS_plain -O1)
    add_link_options(-fsanitize=${integer_checks})
endif()
# The coverage flavour counts which lines and branches the test programs reach; `make coverage` reports them.
if(LEGIONS_FLAVOUR STREQUAL "coverage")
    list(APPEND LEGIONS_FLAGS -fprofile-instr-generate -fcoverage-mapping)
    add_link_options(-fprofile-instr-generate)
endif()

add_compile_options(${LEGIONS_FLAGS} -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-pthread)
include_directories(src ${CMAKE_SOURCE_DIR})

if(CMAKE_CROSSCOMPILING)
    # Only header-only libraries are used here, and those of the host serve any machine.
    add_compile_options(-DFMT_HEADER_ONLY -idirafter /usr/include)
else()
    add_link_options(-fuse-ld=mold)
    link_libraries(fmt)
endif()

set(LEGIONS_COMMON_HEADERS
    algorithm any array atomic chrono cmath coroutine cstdint cstring deque filesystem functional limits list map
    memory mutex numeric optional set span stdexcept string string_view thread tuple typeindex unordered_map
    unordered_set utility variant vector fmt/format.h tsl/ordered_map.h glm/glm.hpp glm/gtc/quaternion.hpp)

# Precompiles library headers. No path of the checkout enters the result, so every checkout makes the same bytes and
# the compiler cache is shared; CMake's own precompiled headers do not allow that.
function(legions_precompile name level)
    set(output ${CMAKE_BINARY_DIR}/${name}.pch)
    list(TRANSFORM ARGN PREPEND "--include=" OUTPUT_VARIABLE includes)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_CXX_COMPILER} ${LEGIONS_FLAGS} ${LEGIONS_FLAGS_${level}} -fpch-instantiate-templates
                -Xclang -fno-pch-timestamp ${includes} -MD -MF ${output}.d -x c++-header /usr/include/stdc-predef.h
                -o ${output}
        DEPFILE ${output}.d
        WORKING_DIRECTORY /
        COMMENT "Precompiling ${name} headers")
    add_custom_target(${name}_pch DEPENDS ${output})
endfunction()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    legions_precompile(plain plain ${LEGIONS_COMMON_HEADERS})
    legions_precompile(optimised optimised ${LEGIONS_COMMON_HEADERS})
    legions_precompile(testing plain ${LEGIONS_COMMON_HEADERS} gtest/gtest.h gmock/gmock.h)
endif()

# Gives a target its optimisation level (plain or optimised) and a precompiled header.
function(legions_compile_as target level header)
    target_compile_options(${target} PRIVATE ${LEGIONS_FLAGS_${level}})
    if(TARGET ${header}_pch)
        target_compile_options(${target} PRIVATE "SHELL:-include-pch ${header}.pch")
        add_dependencies(${target} ${header}_pch)
    endif()
endfunction()
