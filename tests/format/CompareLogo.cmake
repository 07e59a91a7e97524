# Runs make-logo into the build tree and checks that it draws the committed logo byte for byte.
execute_process(COMMAND ${MAKE_LOGO} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make-logo failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "make-logo no longer draws ${COMMITTED}: run it again and commit the result, or mend the change")
endif()
