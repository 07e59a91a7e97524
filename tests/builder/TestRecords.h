/*
 * Builds form and control records in memory and joins them into a description, so that builder
 * tests need neither stored bytes nor the reader.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/format/FormDescription.h"

// Small records for the builder's tests, named by what they hold.
namespace rt::builder::test {

inline format::Record formRecord(format::PropertyList properties) {
    // Only these four members are set; the others, such as the offset and size a reader would fill
    // in, keep their defaults.
    return {.index = 0, .name = "frmTest", .classByte = ClassByte::Form, .properties = std::move(properties)};
}

inline format::Record controlRecord(std::uint8_t index, std::string_view name, ClassByte classByte,
                                    format::PropertyList properties) {
    // The index is taken as given, with no check for 0 or for one already in use.
    return {.index = index, .name = name, .classByte = classByte, .properties = std::move(properties)};
}

inline format::FormDescription description(format::Record form, std::vector<format::Record> controls = {}) {
    format::FormDescription built;
    built.form = std::move(form);
    built.controls = std::move(controls);
    return built;
}

}  // namespace rt::builder::test
