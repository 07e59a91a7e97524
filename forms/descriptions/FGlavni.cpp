#include <string_view>

#include "app/Identities.h"
#include "forms/descriptions/FormSources.h"
#include "forms/descriptions/SharedControls.h"
#include "runtime/format/FormatTables.h"

namespace forms::descriptions {

namespace {

namespace fmt = rt::format;
namespace op = rt::format::opcode;

// The three buttons stand in one column and have one size.
constexpr std::int32_t kButtonLeft = 2400;
constexpr std::int32_t kButtonWidth = 4455;
constexpr std::int32_t kButtonHeight = 495;

fmt::Record makeButton(std::uint8_t index, std::string_view name, std::string_view caption, std::int32_t top,
                       std::uint16_t tabPlace) {
    return makeRecord(index, name, rt::ClassByte::CommandButton,
                      {
                          {op::button::kCaption, caption},
                          {op::button::kRect, Rect{kButtonLeft, top, kButtonWidth, kButtonHeight}},
                          {op::button::kTabPlace, tabPlace},
                      });
}

}  // namespace

// Stored from the highest tab place down; the buttons take the indexes 1 to 3 before the labels and the logo.
fmt::FormDescription makeFGlavni(std::span<const std::uint8_t> logoBitmapFile) {
    std::vector<fmt::Record> controls = {
        makeButton(1, "Command4", "Uradi nesto (Form2)", 5040, 4),
        makeButton(2, "Command3", "Uradi nesto(Form3)", 6000, 3),
        makeButton(3, "Command1", "Uradi nesto (Form1)", 4080, 2),
    };
    for (fmt::Record& record : makeLabelsAndLogo(kIndexesAfterButtons, logoBitmapFile))
        controls.push_back(std::move(record));
    return makeDescription(app::ids::kFGlavniForm, app::ids::kFGlavniInterface,
                           makeFormRecord(kFGlavniName, kMainClientArea, fmt::kStartUpCentreScreen),
                           std::move(controls));
}

}  // namespace forms::descriptions
