/*
 * Moves whole files between disk and memory, unchanged byte for byte. Both readers share one
 * opening step and the writer replaces what the file held.
 */
#include "Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace make_resources {

namespace {

std::ifstream openForReading(const std::filesystem::path& path) {
    // Binary mode keeps line ends as stored, so text read here may still carry '\r' before each
    // '\n'.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return in;
}

void writeAll(const std::filesystem::path& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    // One check covers both steps: a stream that failed to open also fails the write.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in = openForReading(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in = openForReading(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    writeAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace make_resources
