# libFuzzer targets: clang only. The libraries are built with fuzzer instrumentation
# (set below, before lib/ is added, by the top-level file through TARVEL_BUILD_FUZZ) and
# each target links the fuzzer driver.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TARVEL_BUILD_FUZZ needs clang (configure with CXX=clang++ CC=clang)")
endif()

function(tarvel_add_fuzzer name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE tarvel_framework)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    tarvel_warnings(${name})
    add_dependencies(fuzzers ${name})
endfunction()

add_custom_target(fuzzers)
