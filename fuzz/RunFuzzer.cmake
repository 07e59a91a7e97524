# Fills a corpus from the kept corpus and the seeds and runs a fuzz target on it
# for a bounded time.
#   FUZZER     the fuzz target
#   SEED_WRITER a tool that writes further seeds into a folder
#   SEEDS      the seed files, a ;-list
#   KEPT       the corpus kept in the repository (scripts/fuzz.sh grows it)
#   CORPUS     the corpus folder
#   SECONDS    how long to fuzz
file(MAKE_DIRECTORY ${CORPUS})
file(GLOB kept_inputs ${KEPT}/*)
if(NOT kept_inputs)
    message(FATAL_ERROR "the kept corpus ${KEPT} is empty")
endif()
file(COPY ${SEEDS} ${kept_inputs} DESTINATION ${CORPUS})
execute_process(COMMAND ${SEED_WRITER} ${CORPUS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "writing the seeds failed: ${result}")
endif()
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -rss_limit_mb=2048 -print_final_stats=1 ${CORPUS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} found a fault (exit ${result}); the input that shows it is in the working folder")
endif()
