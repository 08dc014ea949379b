# Compiler settings, and the few functions that every folder's CMakeLists.txt is written in.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Definitions name only the fields that differ from the defaults, hence the one exception.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
# A seed gives the same world on every processor only if no multiply-add is fused.
add_compile_options(-ffp-contract=off -fno-math-errno)

if(ORVANE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(${sanitizers})
endif()

# A static library of every source below the current folder.
function(orvane_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# orvane_mod(<name> [<mod it depends on>...]) makes the target mod_<name>. Mods include as "<mod>/<header>.h".
function(orvane_mod name)
    list(TRANSFORM ARGN PREPEND mod_ OUTPUT_VARIABLE dependencies)
    orvane_library(mod_${name})
    target_include_directories(mod_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(mod_${name} PUBLIC platform ${dependencies})
endfunction()

# Adds every mod in a folder, and its target to the list ORVANE_MODS.
macro(orvane_add_mods folder)
    file(GLOB mod_lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
    foreach(mod_list ${mod_lists})
        cmake_path(GET mod_list PARENT_PATH mod_folder)
        cmake_path(GET mod_folder FILENAME mod_name)
        add_subdirectory(${mod_folder})
        list(APPEND ORVANE_MODS mod_${mod_name})
    endforeach()
endmacro()
