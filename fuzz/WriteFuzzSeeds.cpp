// write-fuzz-seeds <folder>
//
// Writes the five forms' descriptions again with a one-pixel logo: the same structure as
// the real descriptions in a few hundred bytes, which the fuzzer can change where it matters.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "forms/descriptions/FormSources.h"
#include "runtime/format/BitmapFile.h"
#include "runtime/format/DescriptionWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write-fuzz-seeds <folder>\n";
        return 2;
    }
    const auto headers = rt::format::bitmapHeaders(1, 1);
    std::vector<std::uint8_t> logo(headers.begin(), headers.end());
    logo.resize(logo.size() + rt::format::bitmapRowStride(1), 0x80);
    for (const auto& source : forms::descriptions::kFormSources) {
        const auto bytes = rt::format::writeDescription(source.make(logo));
        std::ofstream out(std::string(argv[1]) + "/small-" + std::string(source.name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return 1;
    }
    return 0;
}
