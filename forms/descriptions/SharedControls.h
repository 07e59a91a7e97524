#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/base/Guid.h"
#include "runtime/format/FormDescription.h"

// What the five forms have in common: the form record's fixed properties, the two
// labels and the logo image. Each shared value is written down here once.
namespace forms::descriptions {

using rt::format::Rect;

// The client area of FGlavni, frm1, frm2 and frm3; frmSlike is smaller.
inline constexpr std::int32_t kClientLeft = 60;
inline constexpr std::int32_t kClientTop = 345;
inline constexpr Rect kMainClientArea = {kClientLeft, kClientTop, 9195, 9435};

// The logo's place on every form but frmSlike.
inline constexpr std::int32_t kLogoLeft = 120;
inline constexpr std::int32_t kLogoTop = 0;

rt::format::Record makeRecord(std::uint8_t index, std::string_view name, rt::ClassByte classByte,
                              rt::format::PropertyList properties);

// A description from its form record and its controls in stored order; the header's highest
// control index is the greatest index that a control holds.
rt::format::FormDescription makeDescription(const rt::Guid& formId, const rt::Guid& interfaceId,
                                            rt::format::Record form, std::vector<rt::format::Record> controls);

// The form record: index 0, class Form, the title and the other fixed properties.
rt::format::Record makeFormRecord(std::string_view name, const Rect& clientArea, std::uint8_t startUpPosition);

// The welcome line, in Arial 24 point bold.
rt::format::Record makeLabel2(std::uint8_t index);
// The line about the logo.
rt::format::Record makeLabel1(std::uint8_t index);
// The logo picture, 383 x 124 pixels: 5745 x 1860 twips at 15 twips a pixel.
rt::format::Record makeImage1(std::uint8_t index, std::span<const std::uint8_t> logoBitmapFile,
                              std::int32_t left = kLogoLeft, std::int32_t top = kLogoTop);

// The indexes of the labels and the logo. FGlavni numbers them after its three buttons, and frm1
// and frm2 keep those numbers; frm3 numbers its controls from the logo up.
struct LabelsAndLogoIndexes {
    std::uint8_t label2;
    std::uint8_t label1;
    std::uint8_t image1;
};
inline constexpr LabelsAndLogoIndexes kIndexesAfterButtons = {4, 5, 6};

// Label2, Label1 and Image1 in their stored order, the last controls of every form that has labels.
std::vector<rt::format::Record> makeLabelsAndLogo(const LabelsAndLogoIndexes& indexes,
                                                  std::span<const std::uint8_t> logoBitmapFile);

// frm1, frm2 and frm3: the main form's title, size and place, the labels and the logo, no button.
rt::format::FormDescription makeSecondaryForm(std::string_view name, const rt::Guid& formId,
                                              const rt::Guid& interfaceId, const LabelsAndLogoIndexes& indexes,
                                              std::span<const std::uint8_t> logoBitmapFile);

}  // namespace forms::descriptions
