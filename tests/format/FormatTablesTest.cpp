/*
 * Compares an opcode lookup with a plain scan of the same class's table over all 256 byte values,
 * so an opcode the table lacks must give null too.
 */
#include <gtest/gtest.h>

#include "runtime/format/FormatTables.h"

namespace {

namespace fmt = rt::format;
using rt::ClassByte;

// The opcode index built at compile time finds, for every opcode, just what the class's table holds.
TEST(FormatTables, TheOpcodeIndexAgreesWithEachClassTable) {
    const ClassByte classes[] = {ClassByte::Form, ClassByte::Label, ClassByte::CommandButton, ClassByte::Image,
                                 static_cast<ClassByte>(7)};
    for (const ClassByte classByte : classes) {
        const auto table = fmt::propertiesOf(classByte);
        for (int code = 0; code < 256; ++code) {
            const fmt::PropertyDef* expected = nullptr;
            for (const fmt::PropertyDef& def : table)
                if (def.opcode == code) expected = &def;
            // These are pointers: the lookup must return the table's own entry, not an equal copy.
            // Class 7 has an empty table, so null is expected throughout.
            EXPECT_EQ(fmt::findProperty(classByte, static_cast<std::uint8_t>(code)), expected)
                << "class " << int(classByte) << ", opcode " << code;
        }
    }
    EXPECT_TRUE(fmt::propertiesOf(static_cast<ClassByte>(7)).empty());
}

}  // namespace
