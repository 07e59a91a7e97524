#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace make_resources {

// Whole-file reads and writes; throw std::runtime_error naming the file.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);
std::string readText(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace make_resources
