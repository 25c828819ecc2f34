# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the build, so that
# libraries, tests and helpers are all instrumented alike.
if(TARVEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Fuzzer builds instrument every library for coverage; each fuzz target links the driver.
if(TARVEL_BUILD_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
