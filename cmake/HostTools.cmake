# Build-time tools run on the build machine. A native build makes them in its own
# tree; a cross build makes them in a nested native build and runs them from there.
if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(LORVANE_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
    ExternalProject_Add(host_tools
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${LORVANE_HOST_TOOLS_DIR}
        CMAKE_ARGS -DLORVANE_TOOLS_ONLY=ON -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -G Ninja
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS
            ${LORVANE_HOST_TOOLS_DIR}/tools/describe-forms/describe-forms
            ${LORVANE_HOST_TOOLS_DIR}/tools/make-resources/make-resources)
endif()

# lorvane_host_tool(<var> <tool>): the command that runs <tool>, and what a custom
# command that runs it depends on. A tool is the target <tool> of tools/<tool>,
# written where that folder's targets go by default.
function(lorvane_host_tool var tool)
    if(CMAKE_CROSSCOMPILING)
        set(${var} ${LORVANE_HOST_TOOLS_DIR}/tools/${tool}/${tool} PARENT_SCOPE)
        set(${var}_DEPENDS host_tools PARENT_SCOPE)
    else()
        set(${var} $<TARGET_FILE:${tool}> PARENT_SCOPE)
        set(${var}_DEPENDS ${tool} PARENT_SCOPE)
    endif()
endfunction()
