# Third-party packages, all from Debian (scripts/install-deps installs them).
find_package(Threads REQUIRED)
if(TARVEL_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
if(TARVEL_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()
