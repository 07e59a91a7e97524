/*
 * Parses stored descriptions and follows the reported offsets and sizes back into the raw bytes,
 * so that a wrong value and a wrong position both show. Small helpers turn form, class, property
 * and control names into expected values and throw when a name is unknown. The parameterised
 * fixture selects the bytes of one form, and its tests run once for each description. The plain
 * tests at the end compare single records with fixed bytes and whole descriptions with one
 * another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "FormDescriptions.h"
#include "runtime/format/DescriptionReader.h"
#include "tests/support/FixedValues.h"

// The five stored descriptions, byte for byte and value for value, against the
// values written out in FixedValues.h. Opcodes, class bytes and sizes come from
// there too, never from the format's own tables.
namespace {

namespace fd = forms::descriptions;
namespace fmt = rt::format;
using Bytes = std::vector<std::uint8_t>;

std::span<const std::uint8_t> storedDescription(std::string_view form) {
    if (form == "FGlavni") return fd::kFGlavni;
    if (form == "frm1") return fd::kFrm1;
    if (form == "frm2") return fd::kFrm2;
    if (form == "frm3") return fd::kFrm3;
    if (form == "frmSlike") return fd::kFrmSlike;
    throw std::invalid_argument("no form " + std::string(form));
}

const fixed::ClassValues& classNamed(std::string_view name) {
    for (const fixed::ClassValues& c : fixed::kClasses)
        if (c.name == name) return c;
    throw std::invalid_argument("no class " + std::string(name));
}

// The lookup goes through the class because names such as Caption and Rect are used under more
// than one class.
std::uint8_t opcodeOf(std::string_view className, std::string_view property) {
    for (const fixed::Property& p : classNamed(className).properties)
        if (p.name == property) return p.opcode;
    throw std::invalid_argument("no property " + std::string(property));
}

const fixed::ControlValues& controlValues(std::string_view name) {
    for (const fixed::ControlValues& c : fixed::kControls)
        if (c.name == name) return c;
    throw std::invalid_argument("no control " + std::string(name));
}

// An identity in the stored byte layout, worked out here from its text.
std::array<std::uint8_t, 16> storedIdentity(std::string_view text) {
    // Turns the two hex digits at a text position into one byte.
    auto byteAt = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoul(std::string(text.substr(at, 2)), nullptr, 16));
    };
    std::array<std::uint8_t, 16> out{};
    // The first three groups are stored low byte first, so their digit pairs are taken from right
    // to left: a text starting 01234567-89ab gives 67 45 23 01 ab 89. The remaining eight bytes
    // keep the order of the text. The positions step over the hyphens at 8, 13, 18 and 23.
    const std::size_t group1[] = {6, 4, 2, 0}, group2[] = {11, 9}, group3[] = {16, 14};
    const std::size_t rest[] = {19, 21, 24, 26, 28, 30, 32, 34};
    std::size_t i = 0;
    for (std::size_t at : group1) out[i++] = byteAt(at);
    for (std::size_t at : group2) out[i++] = byteAt(at);
    for (std::size_t at : group3) out[i++] = byteAt(at);
    for (std::size_t at : rest) out[i++] = byteAt(at);
    return out;
}

const fixed::FormIdentities& identitiesOf(std::string_view form) {
    for (const fixed::FormIdentities& ids : fixed::kFormIdentities)
        if (ids.form == form) return ids;
    throw std::invalid_argument("no form " + std::string(form));
}

// Appends the value low byte first, the order in which the header stores its length.
void putU32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A failed parse is recorded as a test failure and gives an empty description, so the caller
// carries on; a later lookup with control() then throws instead of reading a record that isn't
// there.
fmt::FormDescription read(std::span<const std::uint8_t> bytes) {
    auto result = fmt::readDescription(bytes);
    if (!result) ADD_FAILURE() << result.error().message();
    return result ? std::move(result).value() : fmt::FormDescription{};
}

// The result refers into the description passed in, which must outlive it.
const fmt::Record& control(const fmt::FormDescription& d, std::string_view name) {
    const auto found = std::ranges::find(d.controls, name, &fmt::Record::name);
    if (found == d.controls.end()) throw std::runtime_error("no control " + std::string(name));
    return *found;
}

// Record offsets count from the start of the whole description, so the span given here must be the
// full one and not a part of it.
std::span<const std::uint8_t> recordBytes(std::span<const std::uint8_t> bytes, const fmt::Record& r) {
    return bytes.subspan(r.offset, r.size);
}

std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::vector<std::uint8_t> opcodesOf(const fmt::Record& record) {
    std::vector<std::uint8_t> opcodes;
    for (const fmt::Property& p : record.properties) opcodes.push_back(p.opcode);
    return opcodes;
}

void expectRect(const fmt::Record& record, std::uint8_t opcode, const fixed::Rect& want) {
    const auto* rect = record.get<fmt::Rect>(opcode);
    // A fatal assertion leaves only this helper; the calling test goes on with its next check.
    ASSERT_NE(rect, nullptr) << record.name;
    // Comparing the four numbers as arrays lets one failure show the whole rectangle.
    EXPECT_EQ((std::array{rect->left, rect->top, rect->width, rect->height}),
              (std::array{want.left, want.top, want.width, want.height}))
        << record.name;
}

class EachDescription : public testing::TestWithParam<fixed::DescriptionValues> {
protected:
    // Set up while the fixture is constructed, when the test parameter is already available.
    std::span<const std::uint8_t> bytes = storedDescription(GetParam().form);
};

TEST_P(EachDescription, HeaderIsTheFixedBytes) {
    const fixed::DescriptionValues& want = GetParam();
    const fixed::FormIdentities& ids = identitiesOf(want.form);
    // Fatal, so that the header slice below is taken only from a description of the expected
    // length.
    ASSERT_EQ(bytes.size(), want.totalSize);
    // The expected header is built up in stored order: magic, highest control index, three 16-byte
    // identities, reserved zeros, remaining length. The size assertions on the way catch a part of
    // the wrong length before the bytes are compared.
    Bytes header(fixed::kMagic.begin(), fixed::kMagic.end());
    header.push_back(want.highestControlIndex);
    for (const auto& id : {storedIdentity(ids.formIdentity), storedIdentity(ids.interfaceIdentity),
                           storedIdentity(fixed::kFormClass)})
        header.insert(header.end(), id.begin(), id.end());
    header.resize(header.size() + fixed::kReservedBytes, 0);
    ASSERT_EQ(header.size(), fixed::kRemainingLengthOffset);
    putU32(header, want.remainingLength);
    ASSERT_EQ(header.size(), fixed::kHeaderSize);
    EXPECT_TRUE(std::ranges::equal(bytes.first(fixed::kHeaderSize), header));
    // Checks the conversion helper itself against an identity written out as bytes.
    EXPECT_EQ(storedIdentity(fixed::kFormClass), fixed::kFormClassStored);
    // The remaining length counts from the start of its own field, so it includes its own four
    // bytes.
    EXPECT_EQ(want.remainingLength + fixed::kRemainingLengthOffset, want.totalSize);
}

TEST_P(EachDescription, RecordsInStoredOrderWithTheirSequenceCodes) {
    const fixed::DescriptionValues& want = GetParam();
    const fmt::FormDescription d = read(bytes);
    EXPECT_EQ(d.form.offset, fixed::kHeaderSize);
    EXPECT_EQ(d.form.index, 0);
    EXPECT_EQ(d.form.name, want.form);
    EXPECT_EQ(static_cast<int>(d.form.classByte), classNamed("Form").classByte);
    EXPECT_EQ(d.form.size, want.formRecordSize);
    // The marker lies just past the form record and isn't part of its size.
    EXPECT_EQ(bytes[d.form.offset + d.form.size], fixed::kControlsFollow);
    ASSERT_EQ(d.controls.size(), want.controls.size());
    std::size_t position = 0;
    for (const fixed::StoredControl& c : want.controls) {
        const fmt::Record& stored = d.controls[position++];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stored.name, c.name);
        EXPECT_EQ(stored.index, c.index);
        EXPECT_EQ(static_cast<int>(stored.classByte), classNamed(c.className).classByte);
        EXPECT_EQ(stored.size, c.recordSize);
        // A control's closing byte is counted in its record size, whereas the byte that tells
        // whether another control follows comes right after the record.
        EXPECT_EQ(bytes[stored.offset + stored.size - 1], fixed::kClosingByte);
        // The position was already advanced when the record was fetched, so it equals the count on
        // the last control.
        const bool last = position == want.controls.size();
        EXPECT_EQ(bytes[stored.offset + stored.size], last ? fixed::kLastControl : fixed::kAnotherControl);
    }
    EXPECT_EQ(bytes.back(), fixed::kEnd);
}

TEST_P(EachDescription, FormRecordProperties) {
    const fixed::DescriptionValues& want = GetParam();
    // The record is taken out by value, because the description returned by read() is gone after
    // this statement.
    const fmt::Record form = read(bytes).form;
    std::vector<std::uint8_t> opcodes;
    for (const fixed::Property& p : classNamed("Form").properties) opcodes.push_back(p.opcode);
    // The form must carry each property listed for its class, in the listed order and with nothing
    // besides.
    EXPECT_EQ(opcodesOf(form), opcodes);
    EXPECT_EQ(*form.get<std::string_view>(opcodeOf("Form", "Caption")), fixed::kTitle);
    EXPECT_TRUE(std::ranges::equal(form.get<fmt::FixedBytes>(opcodeOf("Form", "nine bytes"))->bytes, fixed::kNineBytes));
    EXPECT_EQ(*form.get<std::string_view>(opcodeOf("Form", "second text")), fixed::kTitle);
    expectRect(form, opcodeOf("Form", "client area"), want.clientArea);
    EXPECT_EQ(*form.get<std::uint8_t>(opcodeOf("Form", "StartUpPosition")), want.startUpPosition);
    // The title as stored, right after its opcode.
    const std::size_t caption = form.find(opcodeOf("Form", "Caption"))->offset + 1;
    EXPECT_TRUE(std::ranges::equal(bytes.subspan(caption, fixed::kForm1Text.size()), fixed::kForm1Text));
}

TEST_P(EachDescription, ControlCaptionsPlacesTabOrderAndFont) {
    // Binding the loop to a member of the returned description keeps the whole description alive
    // until the loop ends.
    for (const fmt::Record& c : read(bytes).controls) {
        SCOPED_TRACE(c.name);
        const fixed::ControlValues& want = controlValues(c.name);
        // Image1 has neither caption nor tab place, so it is checked apart. In frmSlike it also
        // has a rectangle of its own.
        if (c.name == "Image1") {
            EXPECT_EQ(opcodesOf(c), (std::vector<std::uint8_t>{opcodeOf("Image", "Picture"), opcodeOf("Image", "Rect")}));
            expectRect(c, opcodeOf("Image", "Rect"), GetParam().form == "frmSlike" ? fixed::kFrmSlikeImage : want.rect);
            continue;
        }
        const std::string_view className = c.name.starts_with("Label") ? "Label" : "CommandButton";
        // Opcodes are compared in stored order. Label2 alone adds a fourth property, its font, at
        // the end.
        std::vector<std::uint8_t> opcodes = {opcodeOf(className, "Caption"), opcodeOf(className, "Rect"),
                                             opcodeOf(className, "tab place")};
        if (c.name == "Label2") opcodes.push_back(opcodeOf("Label", "Font"));
        EXPECT_EQ(opcodesOf(c), opcodes);
        EXPECT_EQ(*c.get<std::string_view>(opcodeOf(className, "Caption")), want.caption);
        expectRect(c, opcodeOf(className, "Rect"), want.rect);
        EXPECT_EQ(*c.get<std::uint16_t>(opcodeOf(className, "tab place")), want.tabPlace);
    }
}

TEST_P(EachDescription, Label2sFontBytesCloseItsRecord) {
    const fmt::FormDescription d = read(bytes);
    // This form has no Label2, and its absence is what gets checked here.
    if (GetParam().form == "frmSlike") {
        EXPECT_EQ(std::ranges::find(d.controls, "Label2", &fmt::Record::name), d.controls.end());
        return;
    }
    const fmt::Record& label2 = control(d, "Label2");
    const auto& font = fixed::kLabel2FontThenClosingByte;
    EXPECT_TRUE(std::ranges::equal(recordBytes(bytes, label2).last(font.size()), font));
    // The fixed font bytes include the closing byte but not the opcode. The property's offset
    // points at the opcode, hence one further byte back from the end of the record.
    EXPECT_EQ(label2.find(opcodeOf("Label", "Font"))->offset, label2.offset + label2.size - font.size() - 1);
    const auto* read = label2.get<fmt::FontRecord>(opcodeOf("Label", "Font"));
    ASSERT_NE(read, nullptr);
    const fixed::FontValues& want = fixed::kLabel2Font;
    EXPECT_EQ(read->version, want.version);
    EXPECT_EQ(read->charset, want.charset);
    EXPECT_EQ(read->styleFlags, want.styleFlags);
    EXPECT_EQ(read->weight, want.weight);
    EXPECT_EQ(read->sizeTenThousandths, want.sizeTenThousandths);
    EXPECT_EQ(read->name, want.name);
}

TEST_P(EachDescription, CarriesItsOwnCopyOfTheLogo) {
    const fmt::FormDescription d = read(bytes);
    const fmt::Record& image = control(d, "Image1");
    const fmt::Property* picture = image.find(opcodeOf("Image", "Picture"));
    ASSERT_NE(picture, nullptr);
    // After the opcode come a four-byte stream length, four magic bytes, a four-byte file length
    // and then the bitmap, which therefore starts 12 bytes on from here.
    const std::size_t at = picture->offset + 1;
    EXPECT_EQ(u32At(bytes, at), fixed::kPictureStreamLength);
    EXPECT_TRUE(std::ranges::equal(bytes.subspan(at + 4, 4), fixed::kPictureStreamMagic));
    EXPECT_EQ(u32At(bytes, at + 8), fixed::kPictureFileLength);
    // Taking away the opcode, the length field and the stream leaves the bytes for the rest of the
    // record, whose count is fixed.
    EXPECT_EQ(image.size - (1 + 4 + fixed::kPictureStreamLength), fixed::kImageRecordBytesBesideThePicture);
    // The logo is read from the path set at build time. If it can't be opened the vector stays
    // empty, and the comparison below fails.
    const Bytes logo = [] {
        std::ifstream in(LORVANE_LOGO_FILE, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    EXPECT_TRUE(std::ranges::equal(bytes.subspan(at + 12, fixed::kPictureFileLength), logo));
}

// The form's name becomes the test name's suffix, so it must be unique and hold only characters
// that are valid there.
INSTANTIATE_TEST_SUITE_P(Stored, EachDescription, testing::ValuesIn(fixed::kDescriptions),
                         [](const auto& info) { return std::string(info.param.form); });

TEST(RealDescriptions, FrmSlikeFormRecordBytes) {
    // Works on the raw array without the reader, so it still tells whether the stored bytes are
    // right when parsing fails.
    EXPECT_TRUE(std::ranges::equal(std::span(fd::kFrmSlike).subspan(fixed::kHeaderSize, fixed::kFrmSlikeFormRecord.size()),
                                   fixed::kFrmSlikeFormRecord));
    EXPECT_EQ(fd::kFrmSlike[fixed::kHeaderSize + fixed::kFrmSlikeFormRecord.size()], fixed::kControlsFollow);
}

TEST(RealDescriptions, Command4RecordBytes) {
    const fmt::FormDescription d = read(fd::kFGlavni);
    const fmt::Record& command4 = control(d, "Command4");
    EXPECT_TRUE(std::ranges::equal(recordBytes(fd::kFGlavni, command4), fixed::kCommand4Record));
    EXPECT_EQ(fd::kFGlavni[command4.offset + command4.size], fixed::kAnotherControl);
}

TEST(RealDescriptions, Frm1AndFrm2DifferOnlyInNameAndIdentities) {
    // Equal sizes keep the shared index below within both arrays.
    ASSERT_EQ(std::size(fd::kFrm1), std::size(fd::kFrm2));
    const std::size_t nameAt = fixed::kHeaderSize + 4 + 1 + 2;  // after the record size, the index and the name's length
    for (std::size_t i = 0; i < std::size(fd::kFrm1); ++i) {
        // Offsets 5 to 36 hold two 16-byte identities, the form's and the interface's. The form
        // class after them must be the same in both.
        const bool identity = i >= 5 && i < 37;
        const bool name = i >= nameAt && i < nameAt + 4;
        if (!identity && !name) {
            ASSERT_EQ(fd::kFrm1[i], fd::kFrm2[i]) << "at offset " << i;
        }
    }
}

TEST(RealDescriptions, FGlavniFromLabel2OnIsFrm1FromLabel2On) {
    // Only the offset is copied out, so the temporary description may go at the end of the
    // statement. The offset is looked up in each form because the records before Label2 needn't
    // take the same space.
    const std::size_t inMain = control(read(fd::kFGlavni), "Label2").offset;
    const std::size_t inFrm1 = control(read(fd::kFrm1), "Label2").offset;
    // Both spans run to the end of their arrays, so the later controls, the markers between them
    // and the end byte must match as well.
    EXPECT_TRUE(std::ranges::equal(std::span(fd::kFGlavni).subspan(inMain), std::span(fd::kFrm1).subspan(inFrm1)));
}

}  // namespace
