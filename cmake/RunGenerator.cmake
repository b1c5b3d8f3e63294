# Runs one content generator, unless this very binary has made the output already: a generator is relinked whenever a
# library it uses is rebuilt, and mostly comes out the same.
file(SHA256 ${GENERATOR} hash)
if(EXISTS ${STAMP} AND EXISTS ${OUTPUT})
    file(READ ${STAMP} previous)
endif()
if(NOT hash STREQUAL previous)
    file(REMOVE_RECURSE ${OUTPUT} ${STAMP})
    file(MAKE_DIRECTORY ${OUTPUT})
    execute_process(COMMAND ${GENERATOR} ${OUTPUT} ${FONTS} COMMAND_ERROR_IS_FATAL ANY)
endif()
file(WRITE ${STAMP} ${hash})
