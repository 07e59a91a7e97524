#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/format/FormDescription.h"

// The sources of the five stored form descriptions. Each takes the logo's bitmap file,
// which its Image1 carries; the descriptions' views point into it.
namespace forms::descriptions {

inline constexpr std::string_view kFGlavniName = "FGlavni";
inline constexpr std::string_view kFrm1Name = "frm1";
inline constexpr std::string_view kFrm2Name = "frm2";
inline constexpr std::string_view kFrm3Name = "frm3";
inline constexpr std::string_view kFrmSlikeName = "frmSlike";

rt::format::FormDescription makeFGlavni(std::span<const std::uint8_t> logoBitmapFile);
rt::format::FormDescription makeFrm1(std::span<const std::uint8_t> logoBitmapFile);
rt::format::FormDescription makeFrm2(std::span<const std::uint8_t> logoBitmapFile);
rt::format::FormDescription makeFrm3(std::span<const std::uint8_t> logoBitmapFile);
rt::format::FormDescription makeFrmSlike(std::span<const std::uint8_t> logoBitmapFile);

struct FormSource {
    std::string_view name;
    rt::format::FormDescription (*make)(std::span<const std::uint8_t> logoBitmapFile);
};

inline constexpr std::array<FormSource, 5> kFormSources = {{
    {kFGlavniName, &makeFGlavni},
    {kFrm1Name, &makeFrm1},
    {kFrm2Name, &makeFrm2},
    {kFrm3Name, &makeFrm3},
    {kFrmSlikeName, &makeFrmSlike},
}};

}  // namespace forms::descriptions
