# Compiles SOURCE to PROGRAM_DIR/veridan.chm, and writes the size that the program will expect to WORK/helpfilesize.h.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE}/" DESTINATION "${WORK}" NO_SOURCE_PERMISSIONS)

# The pages are kept in UTF-8, but help viewers read their titles and contents in Windows-1252.
file(GLOB pages RELATIVE "${SOURCE}" "${SOURCE}/*.html" "${SOURCE}/*.hhc" "${SOURCE}/*.hhp")
foreach(page IN LISTS pages)
    execute_process(COMMAND iconv -f UTF-8 -t WINDOWS-1252 "${SOURCE}/${page}" OUTPUT_FILE "${WORK}/${page}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

execute_process(COMMAND chmcmd --no-html-scan veridan.hhp WORKING_DIRECTORY "${WORK}" OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE "${WORK}/veridan.chm" "${PROGRAM_DIR}/veridan.chm")
file(SIZE "${WORK}/veridan.chm" size)
file(WRITE "${WORK}/helpfilesize.h" "#pragma once\n\nconstexpr int expectedHelpFileSize = ${size};\n")
