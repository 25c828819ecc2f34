# tarvel_add_library(<NS> [DEPS <NS...>] [LIBS <targets...>] [PUBLIC_LIBS <targets...>]
#                    [SUBDIRS <dirs...>])
# One static library per lib/<NS> folder, named tarvel_<NS>, built from every .cpp in the
# folder (and in the listed subfolders); includes are rooted at lib/. DEPS are the framework
# libraries whose headers it includes, and scripts/check-layering reads them from here. LIBS
# are third-party libraries used only inside the .cpp files and linked PRIVATE; PUBLIC_LIBS are
# the ones the library's own headers include.
set(TARVEL_LIBRARIES "" CACHE INTERNAL "")

function(tarvel_add_library ns)
    cmake_parse_arguments(ARG "" "" "DEPS;LIBS;PUBLIC_LIBS;SUBDIRS" ${ARGN})
    set(target tarvel_${ns})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    foreach(sub ${ARG_SUBDIRS})
        file(GLOB subsources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp")
        list(APPEND sources ${subsources})
    endforeach()
    if(sources)
        add_library(${target} STATIC ${sources})
        set(scope PUBLIC)
        tarvel_warnings(${target})
    else()
        # A folder of headers only.
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${target} ${scope} "${CMAKE_SOURCE_DIR}/lib")
    foreach(dep ${ARG_DEPS})
        target_link_libraries(${target} ${scope} tarvel_${dep})
    endforeach()
    if(ARG_LIBS)
        if(NOT sources)
            message(FATAL_ERROR "${target} has no sources to use LIBS privately; use PUBLIC_LIBS")
        endif()
        target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    endif()
    if(ARG_PUBLIC_LIBS)
        target_link_libraries(${target} ${scope} ${ARG_PUBLIC_LIBS})
    endif()
    set(TARVEL_LIBRARIES ${TARVEL_LIBRARIES} ${target} CACHE INTERNAL "")
endfunction()
