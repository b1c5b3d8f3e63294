# corvane_library(<name> <folder> <link arguments>...): a static library of every source in a folder but its main.cpp.
function(corvane_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    cmake_path(GET folder PARENT_PATH includeRoot)
    target_include_directories(${name} PUBLIC ${includeRoot})
    target_link_libraries(${name} ${ARGN})
endfunction()

# corvane_program(<name> <sources> <libraries>...): an executable at the top of the build folder, beside the content.
function(corvane_program name sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
