#pragma once

#include <cstddef>

// The project's own code, its six event handlers and the steps they share, stands
// in a section of its own. The section's name is a C identifier, so the linker
// marks where it begins and where it ends with these two symbols, on ELF and on
// PE alike; the project descriptor hands them to the run time.
#define LORVANE_OWN_CODE [[gnu::section("owncode")]]

extern "C" const std::byte __start_owncode[];
extern "C" const std::byte __stop_owncode[];
