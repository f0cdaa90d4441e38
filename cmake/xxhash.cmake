# xxhash: the system's header, compiled into whoever includes it, and its licence notice in the program folder.
find_file(XXHASH_HEADER xxhash.h NO_CMAKE_FIND_ROOT_PATH REQUIRED PATHS /usr/include)

# A copy in a folder of its own, because a cross build must not see the other headers of this system.
configure_file("${XXHASH_HEADER}" "${GENERATED_DIR}/xxhash/xxhash.h" COPYONLY)
add_library(xxhash INTERFACE)
target_include_directories(xxhash SYSTEM INTERFACE "${GENERATED_DIR}/xxhash")
target_compile_definitions(xxhash INTERFACE XXH_INLINE_ALL)

# The notice is the header's first comment.
file(READ "${XXHASH_HEADER}" notice LIMIT 4096)
string(REGEX REPLACE "^/\\*\n|\n \\*/.*" "" notice "${notice}")
string(REGEX REPLACE " \\* ?([^\n]*)" "\\1" notice "${notice}")
file(WRITE "${PROGRAM_DIR}/licencas/xxHash.txt" "${notice}\n")
