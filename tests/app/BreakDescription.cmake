# Writes a C++ source that stores a built form description with one byte changed,
# under the same name as the built one, so that a test program linking it stores
# the broken copy in place of the good one.
#   INPUT   the built description
#   OUTPUT  the source to write
#   SYMBOL  the array's name, as FormDescriptions.h declares it
#   OFFSET  the byte to change
#   BYTE    its new value, two hexadecimal digits
file(READ ${INPUT} hex HEX)
math(EXPR at "${OFFSET} * 2")
math(EXPR after "${at} + 2")
string(LENGTH "${hex}" length)
if(after GREATER length)
    message(FATAL_ERROR "${INPUT} has no byte at offset ${OFFSET}")
endif()
string(SUBSTRING "${hex}" 0 ${at} head)
string(SUBSTRING "${hex}" ${after} -1 tail)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1,\n" bytes "${head}${BYTE}${tail}")
file(WRITE ${OUTPUT}
    "// Written by BreakDescription.cmake: ${INPUT} with the byte at ${OFFSET} set to ${BYTE}.\n"
    "#include \"FormDescriptions.h\"\n\n"
    "namespace forms::descriptions {\n\n"
    "const std::uint8_t ${SYMBOL}[${SYMBOL}Size] = {\n${bytes}};\n\n"
    "}  // namespace forms::descriptions\n")
