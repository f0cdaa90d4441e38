# The generated files of the program folder, and the two that are compiled into the program.
set(PROGRAM_DIR "${PROJECT_BINARY_DIR}/program")
set(GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
file(MAKE_DIRECTORY "${PROGRAM_DIR}" "${GENERATED_DIR}")

# Makes OUTPUT (relative to the build folder) by COMMAND. A cross build cannot run its own tools, so it copies the
# same files from the native build in ORVALEN_NATIVE_BUILD.
function(orvalen_generate target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMMENT" "OUTPUT;COMMAND;DEPENDS")
    list(TRANSFORM arg_OUTPUT PREPEND "${PROJECT_BINARY_DIR}/" OUTPUT_VARIABLE outputs)
    if(CMAKE_CROSSCOMPILING)
        foreach(file IN LISTS arg_OUTPUT)
            add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/${file}" DEPENDS "${ORVALEN_NATIVE_BUILD}/${file}"
                COMMAND "${CMAKE_COMMAND}" -E copy "${ORVALEN_NATIVE_BUILD}/${file}" "${PROJECT_BINARY_DIR}/${file}"
                VERBATIM)
        endforeach()
    else()
        add_custom_command(OUTPUT ${outputs} COMMAND ${arg_COMMAND} DEPENDS ${arg_DEPENDS} COMMENT "${arg_COMMENT}"
            VERBATIM)
    endif()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

if(EXISTS "${ORVALEN_VERSES}")
    get_filename_component(VERSES_FILE "${ORVALEN_VERSES}" ABSOLUTE)
    set(verses_note "Bible text: ${VERSES_FILE}")
else()
    set(VERSES_FILE "${GENERATED_DIR}/english.tsv")
    string(CONCAT verses_note
        "Bible text: ENGLISH (the World English Bible), because ${ORVALEN_VERSES} does not exist.\n"
        "For a Portuguese text, run: ORVALEN_VERSES=/path/to/verses.tsv ./run (the README gives the format).")
    orvalen_generate(english_text OUTPUT generated/english.tsv COMMENT "Converting the English text"
        COMMAND perl "${PROJECT_SOURCE_DIR}/scripts/english-verses" "${VERSES_FILE}"
        DEPENDS "${PROJECT_SOURCE_DIR}/scripts/english-verses")
endif()
file(WRITE "${GENERATED_DIR}/verses-note.txt" "${verses_note}\n")
file(WRITE "${GENERATED_DIR}/verses-path.txt" "${VERSES_FILE}")

orvalen_generate(verse_table OUTPUT program/vd.adt program/vd.adi program/vd.adm COMMENT "Making the verse table"
    COMMAND mkverses "${VERSES_FILE}" "${PROGRAM_DIR}" DEPENDS mkverses "${VERSES_FILE}")

orvalen_generate(case_tables OUTPUT program/ansi.chr program/extend.chr COMMENT "Making the case tables"
    COMMAND mkcasetables "${PROGRAM_DIR}" DEPENDS mkcasetables)

orvalen_generate(search_cursor OUTPUT generated/pesquisa.ani COMMENT "Drawing the search cursor"
    COMMAND mkcursor "${GENERATED_DIR}/pesquisa.ani" DEPENDS mkcursor)

file(GLOB help_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/help/*")
orvalen_generate(help_file OUTPUT program/veridan.chm generated/help/helpfilesize.h COMMENT "Compiling the help"
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${PROJECT_SOURCE_DIR}/help" "-DWORK=${GENERATED_DIR}/help"
        "-DPROGRAM_DIR=${PROGRAM_DIR}" -P "${PROJECT_SOURCE_DIR}/cmake/compilehelp.cmake"
    DEPENDS ${help_sources} "${PROJECT_SOURCE_DIR}/cmake/compilehelp.cmake")

configure_file("${PROJECT_SOURCE_DIR}/packaging/adslocal.cfg" "${PROGRAM_DIR}/adslocal.cfg" COPYONLY)
