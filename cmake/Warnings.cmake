# Warning flags for the project's own targets.
function(tarvel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(TARVEL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
