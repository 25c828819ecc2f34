# Warning flags for the project's own targets.
function(tarvel_warnings target)
    # g++ 12 counts members a designated initializer leaves to their defaults as missing;
    # leaving them is what declaration tables written with designators mean to do.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                             -Wno-missing-field-initializers)
    if(TARVEL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
