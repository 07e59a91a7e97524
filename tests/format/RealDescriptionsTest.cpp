#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "FormDescriptions.h"
#include "app/Identities.h"
#include "runtime/format/DescriptionReader.h"
#include "runtime/format/FormatTables.h"

namespace {

namespace fd = forms::descriptions;
namespace fmt = rt::format;
namespace op = rt::format::opcode;
using rt::ClassByte;
using Bytes = std::vector<std::uint8_t>;

struct ControlLayout {
    std::string_view name;
    std::uint8_t index;
    ClassByte classByte;
    std::uint32_t recordSize;
};

struct FormLayout {
    std::string_view name;
    std::span<const std::uint8_t> bytes;
    std::size_t totalSize;
    std::uint32_t formRecordSize;
    std::uint8_t highestControlIndex;
    rt::Guid formId;
    rt::Guid interfaceId;
    std::vector<ControlLayout> controls;
};

const std::vector<FormLayout>& forms() {
    static const std::vector<FormLayout> layouts = {
        {"FGlavni", fd::kFGlavni, 143460, 64, 6, app::ids::kFGlavniForm, app::ids::kFGlavniInterface,
         {{"Command4", 1, ClassByte::CommandButton, 53},
          {"Command3", 2, ClassByte::CommandButton, 52},
          {"Command1", 3, ClassByte::CommandButton, 53},
          {"Label2", 4, ClassByte::Label, 84},
          {"Label1", 5, ClassByte::Label, 113},
          {"Image1", 6, ClassByte::Image, 142940}}},
        {"frm1", fd::kFrm1, 143296, 61, 6, app::ids::kFrm1Form, app::ids::kFrm1Interface,
         {{"Label2", 4, ClassByte::Label, 84}, {"Label1", 5, ClassByte::Label, 113}, {"Image1", 6, ClassByte::Image, 142940}}},
        {"frm2", fd::kFrm2, 143296, 61, 6, app::ids::kFrm2Form, app::ids::kFrm2Interface,
         {{"Label2", 4, ClassByte::Label, 84}, {"Label1", 5, ClassByte::Label, 113}, {"Image1", 6, ClassByte::Image, 142940}}},
        {"frm3", fd::kFrm3, 143296, 61, 3, app::ids::kFrm3Form, app::ids::kFrm3Interface,
         {{"Label2", 3, ClassByte::Label, 84}, {"Label1", 2, ClassByte::Label, 113}, {"Image1", 1, ClassByte::Image, 142940}}},
        {"frmSlike", fd::kFrmSlike, 143101, 65, 1, app::ids::kFrmSlikeForm, app::ids::kFrmSlikeInterface,
         {{"Image1", 1, ClassByte::Image, 142940}}},
    };
    return layouts;
}

fmt::FormDescription read(std::span<const std::uint8_t> bytes) {
    auto result = fmt::readDescription(bytes);
    if (!result) ADD_FAILURE() << result.error().message();
    return result ? std::move(result).value() : fmt::FormDescription{};
}

const fmt::Record& control(const fmt::FormDescription& d, std::string_view name) {
    const auto found = std::ranges::find(d.controls, name, &fmt::Record::name);
    if (found == d.controls.end()) throw std::runtime_error("no control " + std::string(name));
    return *found;
}

std::span<const std::uint8_t> recordBytes(std::span<const std::uint8_t> bytes, const fmt::Record& r) {
    return bytes.subspan(r.offset, r.size);
}

std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

TEST(RealDescriptions, SizesHeaderAndRecordsInStoredOrder) {
    for (const FormLayout& form : forms()) {
        SCOPED_TRACE(form.name);
        ASSERT_EQ(form.bytes.size(), form.totalSize);
        EXPECT_EQ(u32At(form.bytes, 89) + 89, form.totalSize);
        const fmt::FormDescription d = read(form.bytes);
        EXPECT_EQ(d.header.highestControlIndex, form.highestControlIndex);
        EXPECT_EQ(d.header.formId, form.formId);
        EXPECT_EQ(d.header.interfaceId, form.interfaceId);
        EXPECT_EQ(d.header.classId, rt::classid::kForm);
        EXPECT_EQ(d.form.name, form.name);
        EXPECT_EQ(d.form.size, form.formRecordSize);
        ASSERT_EQ(d.controls.size(), form.controls.size());
        for (std::size_t i = 0; i < form.controls.size(); ++i) {
            EXPECT_EQ(d.controls[i].name, form.controls[i].name);
            EXPECT_EQ(d.controls[i].index, form.controls[i].index) << form.controls[i].name;
            EXPECT_EQ(d.controls[i].classByte, form.controls[i].classByte) << form.controls[i].name;
            EXPECT_EQ(d.controls[i].size, form.controls[i].recordSize) << form.controls[i].name;
        }
        EXPECT_EQ(form.bytes[form.totalSize - 2], fmt::kLastControl);
        EXPECT_EQ(form.bytes[form.totalSize - 1], fmt::kEndOfDescription);
    }
}

TEST(RealDescriptions, FormRecordProperties) {
    const std::uint8_t nine[] = {0x01, 0x00, 0x42, 0x00, 0x23, 0xff, 0xff, 0xff, 0xff};
    for (const FormLayout& form : forms()) {
        SCOPED_TRACE(form.name);
        const fmt::FormDescription d = read(form.bytes);
        const bool slike = form.name == "frmSlike";
        ASSERT_EQ(d.form.properties.size(), 5u);
        EXPECT_EQ(*d.form.get<std::string_view>(op::form::kCaption), "Form1");
        EXPECT_TRUE(std::ranges::equal(d.form.get<fmt::FixedBytes>(op::form::kIconAndFlags)->bytes, nine));
        EXPECT_EQ(*d.form.get<std::string_view>(op::form::kSecondText), "Form1");
        EXPECT_EQ(*d.form.get<fmt::Rect>(op::form::kClientArea),
                  (slike ? fmt::Rect{60, 345, 8985, 5670} : fmt::Rect{60, 345, 9195, 9435}));
        EXPECT_EQ(*d.form.get<std::uint8_t>(op::form::kStartUpPosition), slike ? 3 : 2);
    }
}

struct ControlValues {
    std::string_view caption;  // empty for the image
    fmt::Rect rect;
    int tabPlace;  // -1 for the image
};

TEST(RealDescriptions, ControlCaptionsPlacesAndTabOrder) {
    const std::map<std::string_view, ControlValues> expected = {
        {"Command4", {"Uradi nesto (Form2)", {2400, 5040, 4455, 495}, 4}},
        {"Command3", {"Uradi nesto(Form3)", {2400, 6000, 4455, 495}, 3}},
        {"Command1", {"Uradi nesto (Form1)", {2400, 4080, 4455, 495}, 2}},
        {"Label2", {"Dobrodosli u nas genijalni program!", {120, 2520, 8895, 735}, 1}},
        {"Label1",
         {"Logo neke firme ucitan u svaku formu za vreme dizajna- nema problema sa Unloadom:", {240, 1920, 8655, 375}, 0}},
        {"Image1", {"", {120, 0, 5745, 1860}, -1}},
    };
    for (const FormLayout& form : forms()) {
        SCOPED_TRACE(form.name);
        for (const fmt::Record& c : read(form.bytes).controls) {
            const ControlValues& want = expected.at(c.name);
            const auto rectOpcode = c.classByte == ClassByte::Image   ? op::image::kRect
                                    : c.classByte == ClassByte::Label ? op::label::kRect
                                                                      : op::button::kRect;
            fmt::Rect rect = want.rect;
            if (form.name == "frmSlike") rect.left = rect.top = 240;
            EXPECT_EQ(*c.get<fmt::Rect>(rectOpcode), rect) << c.name;
            if (want.tabPlace < 0) continue;
            const bool label = c.classByte == ClassByte::Label;
            EXPECT_EQ(*c.get<std::string_view>(label ? op::label::kCaption : op::button::kCaption), want.caption);
            const auto tabOpcode = label ? op::label::kTabPlace : op::button::kTabPlace;
            EXPECT_EQ(*c.get<std::uint16_t>(tabOpcode), want.tabPlace) << c.name;
            EXPECT_EQ(c.find(op::label::kFont) != nullptr, c.name == "Label2") << c.name;
        }
    }
}

TEST(RealDescriptions, FrmSlikeFormRecordBytes) {
    const Bytes expected = {0x41, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 'f', 'r', 'm', 'S', 'l', 'i', 'k', 'e', 0x00, 0x0d,
                            0x01, 0x05, 0x00, 'F', 'o', 'r', 'm', '1', 0x00,
                            0x19, 0x01, 0x00, 0x42, 0x00, 0x23, 0xff, 0xff, 0xff, 0xff,
                            0x24, 0x05, 0x00, 'F', 'o', 'r', 'm', '1', 0x00,
                            0x35, 60, 0, 0, 0, 0x59, 0x01, 0, 0, 0x19, 0x23, 0, 0, 0x26, 0x16, 0, 0,
                            0x46, 0x03, 0xff};
    ASSERT_EQ(expected.size(), 65u);
    EXPECT_TRUE(std::ranges::equal(std::span(fd::kFrmSlike).subspan(93, 65), expected));
    EXPECT_EQ(fd::kFrmSlike[93 + 65], fmt::kControlsFollow);
}

TEST(RealDescriptions, Command4RecordBytes) {
    const Bytes expected = {0x35, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 'C', 'o', 'm', 'm', 'a', 'n', 'd', '4', 0x00, 0x04,
                            0x01, 0x13, 0x00, 'U', 'r', 'a', 'd', 'i', ' ', 'n', 'e', 's', 't', 'o', ' ', '(', 'F', 'o',
                            'r', 'm', '2', ')', 0x00,
                            0x04, 0x60, 0x09, 0xb0, 0x13, 0x67, 0x11, 0xef, 0x01,
                            0x11, 0x04, 0x00, 0xff};
    ASSERT_EQ(expected.size(), 53u);
    const fmt::FormDescription d = read(fd::kFGlavni);
    const fmt::Record& command4 = control(d, "Command4");
    EXPECT_TRUE(std::ranges::equal(recordBytes(fd::kFGlavni, command4), expected));
    EXPECT_EQ(fd::kFGlavni[command4.offset + command4.size], fmt::kAnotherControl);
}

TEST(RealDescriptions, Label2FontBytesCloseTheRecord) {
    const Bytes font = {0x25, 0x01, 0xee, 0x00, 0x00, 0xbc, 0x02, 0x80, 0xa9, 0x03, 0x00, 0x05, 'A', 'r', 'i', 'a', 'l', 0xff};
    for (const FormLayout& form : forms()) {
        if (form.name == "frmSlike") continue;
        SCOPED_TRACE(form.name);
        const fmt::FormDescription d = read(form.bytes);
        const fmt::Record& label2 = control(d, "Label2");
        EXPECT_TRUE(std::ranges::equal(recordBytes(form.bytes, label2).last(font.size()), font));
    }
}

TEST(RealDescriptions, Frm1AndFrm2DifferOnlyInNameAndIdentities) {
    ASSERT_EQ(std::size(fd::kFrm1), std::size(fd::kFrm2));
    const std::size_t nameAt = 93 + 4 + 1 + 2;  // after the record size, the index and the name's length
    for (std::size_t i = 0; i < std::size(fd::kFrm1); ++i) {
        const bool identity = i >= 5 && i < 37;
        const bool name = i >= nameAt && i < nameAt + 4;
        if (!identity && !name) {
            ASSERT_EQ(fd::kFrm1[i], fd::kFrm2[i]) << "at offset " << i;
        }
    }
    EXPECT_NE(read(fd::kFrm1).form.name, read(fd::kFrm2).form.name);
}

TEST(RealDescriptions, FGlavniFromLabel2OnIsFrm1FromLabel2On) {
    const std::size_t inMain = control(read(fd::kFGlavni), "Label2").offset;
    const std::size_t inFrm1 = control(read(fd::kFrm1), "Label2").offset;
    EXPECT_TRUE(std::ranges::equal(std::span(fd::kFGlavni).subspan(inMain), std::span(fd::kFrm1).subspan(inFrm1)));
}

TEST(RealDescriptions, EveryFormCarriesTheSamePictureStream) {
    Bytes first;
    for (const FormLayout& form : forms()) {
        SCOPED_TRACE(form.name);
        const fmt::FormDescription d = read(form.bytes);
        const fmt::Record& image = control(d, "Image1");
        const fmt::Property* picture = image.find(op::image::kPicture);
        ASSERT_NE(picture, nullptr);
        const std::size_t streamAt = picture->offset + 1 + 4;
        const std::uint32_t streamLength = u32At(form.bytes, picture->offset + 1);
        EXPECT_EQ(streamLength, 142910u);
        EXPECT_EQ(image.size - (1 + 4 + streamLength), 25u);
        const auto stream = form.bytes.subspan(streamAt, streamLength);
        if (first.empty()) first.assign(stream.begin(), stream.end());
        EXPECT_TRUE(std::ranges::equal(stream, first));
    }
}

}  // namespace
