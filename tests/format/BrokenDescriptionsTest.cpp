/*
 * Feeds damaged form descriptions to the reader and checks that it refuses them with the right
 * offset, record and rule. One valid description is built once and shared; every test copies its
 * bytes, damages the copy and uses the offsets of the undamaged model to find its way. The table
 * breaks one rule per case, and the later tests change or cut bytes systematically. The header
 * takes bytes 0 to 92, with the remaining length at 89 counted from its own first byte, and the
 * form record starts at 93.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>

#include "TestForms.h"
#include "runtime/format/DescriptionReader.h"
#include "runtime/format/DescriptionWriter.h"
#include "runtime/format/FormatTables.h"

namespace {

using namespace format_test;
namespace fmt = rt::format;
namespace op = rt::format::opcode;

// Stores the low byte first, as the format does. The caller must make sure that both bytes exist,
// since nothing is checked or grown.
void setU16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void setU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t u32At(const Bytes& b, std::size_t at) {
    // The top byte is made unsigned before its shift, because a value of 0x80 or more shifted by
    // 24 would run into the sign bit of int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Puts `extra` in front of the record's closing byte, with the record size and the remaining length grown to
// match; returns where it went.
std::size_t insertBeforeClosingByte(Bytes& b, const fmt::Record& r, std::initializer_list<std::uint8_t> extra) {
    // A record's size counts its own four size bytes and the closing ff, so the last byte of the
    // record is at offset + size - 1.
    const std::size_t at = r.offset + r.size - 1;
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), extra);
    // The record comes from the undamaged model and keeps its old size, so the new one is worked
    // out here. Without this and the remaining length the reader would stop at a size rule before
    // it reached the added bytes.
    setU32(b, r.offset, static_cast<std::uint32_t>(r.size + extra.size()));
    setU32(b, 89, static_cast<std::uint32_t>(b.size() - 89));
    return at;
}

// The valid description every case breaks once: everyKindForm with a 3 x 2 bitmap.
// Its controls in stored order: Styled (a label with a font, index 7), Push (a button,
// index 2), Plain (a label, index 9), Picture (an image, index 4); highest index 9.
struct Valid {
    // The members are initialised in this order and each uses the one above it, so they must not
    // be rearranged. The 3 x 2 bitmap takes 78 bytes: 54 of headers and two rows of 12, each being
    // 9 bytes of pixels padded to a multiple of four.
    Bytes bitmap = makeBitmapFile(3, 2);
    Bytes bytes = fmt::writeDescription(everyKindForm(bitmap));
    fmt::FormDescription model = fmt::readDescription(bytes).value();

    const fmt::Record& form() const { return model.form; }
    const fmt::Record& styled() const { return model.controls[0]; }
    const fmt::Record& push() const { return model.controls[1]; }
    const fmt::Record& plain() const { return model.controls[2]; }
    const fmt::Record& image() const { return model.controls[3]; }
    // The index follows the four bytes of the record size.
    static std::size_t indexAt(const fmt::Record& r) { return r.offset + 4; }
    // Skips the size (4), the index (1), the name's length and closing zero (2 + 1) and the name
    // itself. For Push that is offset + 12.
    static std::size_t classAt(const fmt::Record& r) { return r.offset + 4 + 1 + 3 + r.name.size(); }
    static std::size_t after(const fmt::Record& r) { return r.offset + r.size; }  // the sequence code
    // Gives the place of the opcode byte, with the value right behind it. The record must hold the
    // property, as the result of find is used unchecked.
    static std::size_t at(const fmt::Record& r, std::uint8_t opcode) { return r.find(opcode)->offset; }
    std::size_t picture() const { return at(image(), op::image::kPicture); }  // the opcode
    // Behind the opcode come the stream length at +1, the stream magic at +5 and the file length
    // at +9, so the bitmap file begins at +13.
    std::size_t bitmapAt() const { return picture() + 1 + 4 + 4 + 4; }
};

const Valid& valid() {
    // Built on first use and shared by all tests. It is const, so a test has to damage a copy of
    // the bytes.
    static const Valid v;
    return v;
}

struct Broken {
    std::string_view name;
    // Gets a copy of the valid bytes to damage, along with the undamaged description to look
    // offsets up in.
    std::function<std::size_t(Bytes&, const Valid&)> breakOnce;  // returns the offset the error must name
    // Looked for as a part of the error's text. Rules that are checked before the name is read,
    // such as the record size, can name the record only by its number.
    std::string_view record;
    std::string_view rule;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Broken& c, std::ostream* os) { *os << c.name; }

// Cases often return an offset other than that of the byte they changed, because an error names
// the start of the broken field: the class identity case alters byte 40 and expects 37. For a
// record size one too large, the offset is that of the true closing byte. The picture is the last
// record, followed only by its sequence code and the end code, so a size grown by 3 is the first
// to pass the end.
const Broken kBroken[] = {
    // The header.
    {"magic", [](Bytes& b, const Valid&) { b[2] = 0x32; return 0u; }, "header", "magic is not ff cc 31 00"},
    {"class identity", [](Bytes& b, const Valid&) { b[40] ^= 1; return 37u; }, "header", "is not that of Form"},
    {"reserved byte", [](Bytes& b, const Valid&) { b[70] = 1; return 70u; }, "header", "reserved byte is not zero"},
    {"last reserved byte", [](Bytes& b, const Valid&) { b[88] = 1; return 88u; }, "header", "reserved byte is not zero"},
    {"remaining length one too large",
     [](Bytes& b, const Valid&) { setU32(b, 89, u32At(b, 89) + 1); return 89u; }, "header",
     "is not the description's size less 89"},
    {"remaining length one too small",
     [](Bytes& b, const Valid&) { setU32(b, 89, u32At(b, 89) - 1); return 89u; }, "header",
     "is not the description's size less 89"},

    // Record sizes.
    {"record size one too large",
     [](Bytes& b, const Valid& v) { setU32(b, v.form().offset, v.form().size + 1); return Valid::after(v.form()) - 1; },
     "form record Every", "puts it at offset"},
    {"record size one too small",
     [](Bytes& b, const Valid& v) { setU32(b, v.push().offset, v.push().size - 1); return Valid::after(v.push()) - 1; },
     "control record 2 (Push)", "before its closing byte ff"},
    {"record size past the end",
     [](Bytes& b, const Valid& v) { setU32(b, v.image().offset, v.image().size + 3); return v.image().offset; },
     "control record 4", "runs past the end ("},
    {"record size below the least record",
     [](Bytes& b, const Valid& v) { setU32(b, v.form().offset, 9); return v.form().offset; }, "form record",
     "below the least record size"},

    // Indexes and class bytes.
    {"form index not 0", [](Bytes& b, const Valid& v) { b[Valid::indexAt(v.form())] = 1; return Valid::indexAt(v.form()); },
     "form record Every", "of the form record is not 0"},
    {"control index 0", [](Bytes& b, const Valid& v) { b[Valid::indexAt(v.push())] = 0; return Valid::indexAt(v.push()); },
     "control record 2 (Push)", "outside 1 to the highest control index 9"},
    {"control index above the highest",
     [](Bytes& b, const Valid& v) { b[Valid::indexAt(v.push())] = 10; return Valid::indexAt(v.push()); },
     "control record 2 (Push)", "outside 1 to the highest control index 9"},
    {"control index held twice",
     [](Bytes& b, const Valid& v) { b[Valid::indexAt(v.plain())] = 7; return Valid::indexAt(v.plain()); },
     "control record 3 (Plain)", "already held by control record 1 (Styled)"},
    {"control index held twice, by neither the first nor the last control before",
     [](Bytes& b, const Valid& v) { b[Valid::indexAt(v.image())] = 2; return Valid::indexAt(v.image()); },
     "control record 4 (Picture)", "index 2 is already held by control record 2 (Push)"},
    {"form class byte",
     [](Bytes& b, const Valid& v) { b[Valid::classAt(v.form())] = 1; return Valid::classAt(v.form()); },
     "form record Every", "of the form record is not 13 (Form)"},
    {"control of class Form",
     [](Bytes& b, const Valid& v) { b[Valid::classAt(v.push())] = 13; return Valid::classAt(v.push()); },
     "control record 2 (Push)", "is not a control class"},
    {"control of an unknown class",
     [](Bytes& b, const Valid& v) { b[Valid::classAt(v.push())] = 7; return Valid::classAt(v.push()); },
     "control record 2 (Push)", "class byte 7 is not a control class"},

    // Sequence codes.
    {"code after the form record",
     [](Bytes& b, const Valid& v) { b[Valid::after(v.form())] = 0x02; return Valid::after(v.form()); },
     "form record Every", "0x02 after the form record is not 01"},
    {"code after a control record",
     [](Bytes& b, const Valid& v) { b[Valid::after(v.push())] = 0x05; return Valid::after(v.push()); },
     "control record 2 (Push)", "neither 03 nor 02"},
    {"last-control code too early",
     [](Bytes& b, const Valid& v) { b[Valid::after(v.styled())] = 0x02; return Valid::after(v.styled()) + 1; },
     "end of description", "is not 04"},
    {"end code", [](Bytes& b, const Valid&) { b.back() = 0x05; return b.size() - 1; }, "end of description",
     "end code 0x05 is not 04"},
    {"a byte after the end code",
     [](Bytes& b, const Valid&) {
         b.push_back(0x04);
         // The remaining length has to match again, or the header rule would answer before the end
         // code is reached.
         setU32(b, 89, static_cast<std::uint32_t>(b.size() - 89));
         return b.size() - 1;
     },
     "end of description", "goes on for 1 byte after its end code 04"},

    // Opcodes.
    {"opcode out of order",
     [](Bytes& b, const Valid& v) {
         const std::size_t at = Valid::at(v.styled(), op::label::kTabPlace);
         // The tab place comes right after the rectangle, so giving it the rectangle's opcode
         // makes 0x05 follow 0x05. This shows that an equal opcode is refused as well as a lower
         // one.
         b[at] = op::label::kRect;
         return at;
     },
     "control record 1 (Styled)", "opcode 0x05 does not ascend after 0x05"},
    {"lower opcode after a higher one",
     [](Bytes& b, const Valid& v) {
         const std::size_t at = Valid::at(v.styled(), op::label::kTabPlace);
         // The caption's opcode is known to Label, so only the order is wrong here.
         b[at] = op::label::kCaption;
         return at;
     },
     "control record 1 (Styled)", "opcode 0x01 does not ascend after 0x05"},
    {"one property more than Form knows",
     [](Bytes& b, const Valid& v) { return insertBeforeClosingByte(b, v.form(), {0x47, 0x00}); }, "form record Every",
     "opcode 0x47 follows all 5 properties that Form knows"},
    {"one property more than Label knows",
     [](Bytes& b, const Valid& v) { return insertBeforeClosingByte(b, v.styled(), {0x30, 0x00}); },
     "control record 1 (Styled)", "opcode 0x30 follows all 4 properties that Label knows"},
    {"one property more than CommandButton knows, its last repeated",
     [](Bytes& b, const Valid& v) { return insertBeforeClosingByte(b, v.push(), {op::button::kTabPlace, 0x00, 0x00}); },
     "control record 2 (Push)", "opcode 0x11 follows all 3 properties that CommandButton knows"},
    {"one property more than Image knows",
     [](Bytes& b, const Valid& v) {
         // The added property is a complete rectangle of one opcode and four 16-bit values. Its
         // opcode also repeats the one before it, yet the rule on the number of properties is the
         // one reported.
         return insertBeforeClosingByte(b, v.image(), {op::image::kRect, 0, 0, 0, 0, 0, 0, 0, 0});
     },
     "control record 4 (Picture)", "opcode 0x03 follows all 2 properties that Image knows"},
    {"opcode unknown for Label",
     [](Bytes& b, const Valid& v) {
         const std::size_t at = Valid::at(v.styled(), op::label::kRect);
         // 0x04 still ascends after the caption's 0x01, so the order rule is met and only the
         // question of whether Label has such a property is left.
         b[at] = op::button::kRect;
         return at;
     },
     "control record 1 (Styled)", "opcode 0x04 is not a property of Label"},
    {"opcode unknown for Image",
     [](Bytes& b, const Valid& v) {
         const std::size_t at = Valid::at(v.image(), op::image::kRect);
         // Placed where the opcode 0x03 was, 0x04 keeps the ascending order too, which leaves the
         // unknown property as the only fault.
         b[at] = 0x04;
         return at;
     },
     "control record 4 (Picture)", "opcode 0x04 is not a property of Image"},

    // Texts.
    {"name length past the end",
     [](Bytes& b, const Valid& v) { setU16(b, v.push().offset + 5, 256); return v.push().offset + 5; },
     "control record 2", "name length 256 runs past the end of the record"},
    {"text length past the end",
     [](Bytes& b, const Valid& v) {
         // The length is the 16-bit value behind the opcode, and the error is placed there and not
         // at the text.
         const std::size_t at = Valid::at(v.push(), op::button::kCaption) + 1;
         setU16(b, at, 0xffff);
         return at;
     },
     "control record 2 (Push)", "Caption (0x01) length 65,535 runs past the end of the record"},
    {"text without its zero byte",
     [](Bytes& b, const Valid& v) {
         // Opcode (1), length (2) and the five letters lead to the zero byte. The length stays
         // right, so the missing zero is the only fault.
         const std::size_t at = Valid::at(v.push(), op::button::kCaption) + 1 + 2 + 5;  // after "Press"
         b[at] = 'x';
         return at;
     },
     "control record 2 (Push)", "of 5 characters does not end with a zero byte"},

    // The font record.
    {"font version",
     [](Bytes& b, const Valid& v) {
         // The version is the first byte of the font record, directly behind the opcode.
         const std::size_t at = Valid::at(v.styled(), op::label::kFont) + 1;
         b[at] = 2;
         return at;
     },
     "control record 1 (Styled)", "font record version 2 is not 1"},
    {"font name past the end",
     [](Bytes& b, const Valid& v) {
         // The length of the font name is a single byte, ten bytes into the font record. 200 fits
         // in that byte but is more than the record has left.
         const std::size_t at = Valid::at(v.styled(), op::label::kFont) + 1 + 10;
         b[at] = 200;
         return at;
     },
     "control record 1 (Styled)", "font name length 200 runs past the end of the record"},

    // The picture stream.
    {"picture stream length past the record",
     [](Bytes& b, const Valid& v) { setU32(b, v.picture() + 1, 97); return v.picture() + 1; },
     "control record 4 (Picture)", "picture stream length 97 runs past the end of the record (96 bytes left)"},
    {"picture stream shorter than its file",
     [](Bytes& b, const Valid& v) { setU32(b, v.picture() + 1, u32At(b, v.picture() + 1) - 1); return v.picture() + 9; },
     "control record 4 (Picture)", "picture file length 78 is not the stream length 85 less 8"},
    {"picture stream magic", [](Bytes& b, const Valid& v) { b[v.picture() + 6] = 'x'; return v.picture() + 5; },
     "control record 4 (Picture)", "picture stream magic is not 6c 74 00 00"},
    {"picture file length",
     [](Bytes& b, const Valid& v) { setU32(b, v.picture() + 9, 77); return v.picture() + 9; },
     "control record 4 (Picture)", "picture file length 77 is not the stream length 86 less 8"},

    // The bitmap's headers.
    {"bitmap type", [](Bytes& b, const Valid& v) { b[v.bitmapAt() + 1] = 'X'; return v.bitmapAt(); },
     "control record 4 (Picture)", "bitmap type is not \"BM\""},
    {"bitmap file size",
     [](Bytes& b, const Valid& v) { setU32(b, v.bitmapAt() + 2, 79); return v.bitmapAt() + 2; },
     "control record 4 (Picture)", "bitmap file size 79 is not the file's length 78"},
    {"bitmap reserved field 1", [](Bytes& b, const Valid& v) { b[v.bitmapAt() + 7] = 1; return v.bitmapAt() + 6; },
     "control record 4 (Picture)", "reserved field 1 is not zero"},
    {"bitmap reserved field 2", [](Bytes& b, const Valid& v) { b[v.bitmapAt() + 8] = 1; return v.bitmapAt() + 8; },
     "control record 4 (Picture)", "reserved field 2 is not zero"},
    {"bitmap pixel offset",
     [](Bytes& b, const Valid& v) { setU32(b, v.bitmapAt() + 10, 58); return v.bitmapAt() + 10; },
     "control record 4 (Picture)", "pixel offset 58 is not 54"},
    {"bitmap information header size",
     [](Bytes& b, const Valid& v) { setU32(b, v.bitmapAt() + 14, 12); return v.bitmapAt() + 14; },
     "control record 4 (Picture)", "information header size 12 is not 40"},
    {"bitmap width 0", [](Bytes& b, const Valid& v) { setU32(b, v.bitmapAt() + 18, 0); return v.bitmapAt() + 18; },
     "control record 4 (Picture)", "bitmap width 0 is not positive"},
    {"bitmap width negative",
     [](Bytes& b, const Valid& v) { setU32(b, v.bitmapAt() + 18, 0xfffffffd); return v.bitmapAt() + 18; },
     "control record 4 (Picture)", "bitmap width -3 is not positive"},
    {"bitmap height 0", [](Bytes& b, const Valid& v) { setU32(b, v.bitmapAt() + 22, 0); return v.bitmapAt() + 22; },
     "control record 4 (Picture)", "bitmap height is zero"},
    {"bitmap planes", [](Bytes& b, const Valid& v) { setU16(b, v.bitmapAt() + 26, 2); return v.bitmapAt() + 26; },
     "control record 4 (Picture)", "plane count 2 is not 1"},
    {"bitmap bits per pixel",
     [](Bytes& b, const Valid& v) { setU16(b, v.bitmapAt() + 28, 32); return v.bitmapAt() + 28; },
     "control record 4 (Picture)", "bits per pixel 32 is not 24"},
    {"bitmap compression",
     [](Bytes& b, const Valid& v) { setU32(b, v.bitmapAt() + 30, 1); return v.bitmapAt() + 30; },
     "control record 4 (Picture)", "compression 1 is not 0"},
    {"bitmap image size not rows x stride",
     [](Bytes& b, const Valid& v) { setU32(b, v.bitmapAt() + 34, 23); return v.bitmapAt() + 34; },
     "control record 4 (Picture)", "image size 23 is not rows x stride (24)"},
    {"bitmap image size past the file",
     [](Bytes& b, const Valid& v) {
         // The height and the image size are changed together so that 3 rows of 12 bytes agree
         // with the 36 claimed. That satisfies the rows x stride rule and leaves the end of the
         // file: 54 + 36 = 90, which is past 78.
         setU32(b, v.bitmapAt() + 22, 3);   // three rows of 12 bytes claimed, two stored
         setU32(b, v.bitmapAt() + 34, 36);
         return v.bitmapAt() + 34;
     },
     "control record 4 (Picture)", "image size 36 runs past the end of the file (78 bytes)"},
};

class BrokenDescription : public testing::TestWithParam<Broken> {};

TEST_P(BrokenDescription, IsRefusedAtItsOffsetNamingRecordAndRule) {
    Bytes bytes = valid().bytes;
    // The damage is done first, as the call both changes the copy and says where the error must
    // be.
    const std::size_t offset = GetParam().breakOnce(bytes, valid());
    const auto read = fmt::readDescription(bytes);
    ASSERT_FALSE(read) << "the reader accepted it";
    const fmt::ReadError& error = read.error();
    EXPECT_EQ(error.offset, offset) << error.message();
    EXPECT_NE(error.record.find(GetParam().record), std::string::npos) << error.message();
    EXPECT_NE(error.rule.find(GetParam().rule), std::string::npos) << error.message();
}

INSTANTIATE_TEST_SUITE_P(OneRuleBroken, BrokenDescription, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<Broken>& info) {
                             std::string name;
                             // gtest takes only letters, digits and underscores in these names, so
                             // "form index not 0" becomes "form_index_not_0". Names must stay
                             // different from each other after this step. The cast is needed
                             // because isalnum is undefined for a negative char.
                             for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Gives the table its meaning: if the reader refused the undamaged bytes too, a refusal in the
// cases above would prove nothing.
TEST(BrokenDescription, TheUnbrokenDescriptionReads) { EXPECT_TRUE(fmt::readDescription(valid().bytes)); }

TEST(BrokenDescription, MessageNamesRecordOffsetAndRule) {
    Bytes bytes = valid().bytes;
    // The size is checked before the name is read, so the message has the record's number without
    // "(Picture)". The size is printed with a thousands separator.
    setU32(bytes, valid().image().offset, 70000);
    EXPECT_EQ(fmt::readDescription(bytes).error().message(),
              "control record 4 at offset " + std::to_string(valid().image().offset) + ": record size 70,000 runs past the end (" +
                  std::to_string(bytes.size()) + " bytes)");
}

// Whatever one byte of a description is changed to, the reader answers with the model or its error and lets
// nothing else escape; and what it accepts writes back to the same bytes.
TEST(ChangedDescription, EveryByteToEachOfSomeValuesIsReadOrRefused) {
    const Bytes& good = valid().bytes;
    for (std::size_t at = 0; at < good.size(); ++at) {
        // The third value wraps from 0xff to 0x00. Where a value equals the byte already there,
        // the description is unchanged and must read and write back like any other that is
        // accepted.
        for (const std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0xff}, static_cast<std::uint8_t>(good[at] + 1)}) {
            Bytes bytes = good;
            bytes[at] = value;
            try {
                const auto read = fmt::readDescription(bytes);
                if (read) {
                    // Comparing with the changed bytes, not the good ones, catches a reader that
                    // accepts a value and then drops or normalises it.
                    EXPECT_EQ(fmt::writeDescription(read.value()), bytes) << "offset " << at;
                }
            } catch (const std::exception& e) {
                // Does not end the test, so one run lists each offset and value that lets an
                // exception out.
                ADD_FAILURE() << "offset " << at << " set to " << int(value) << ": " << e.what();
            }
        }
    }
}

// Each header field cut short fails at the field's first byte: the cursor does not move on a failed read.
TEST(TruncatedDescription, AtEveryHeaderField) {
    struct Field {
        std::size_t start;
        std::string_view name;
    };
    // Has to stay in ascending order of start, because the search below keeps the last field that
    // begins at or before the cut.
    const Field fields[] = {
        {0, "magic"},          {4, "highest control index"}, {5, "form identity"},   {21, "interface identity"},
        {37, "class identity"}, {53, "reserved bytes"},       {89, "remaining length"}, {93, "record size"}};
    for (std::size_t length = 0; length < 97; ++length) {
        const Bytes cut(valid().bytes.begin(), valid().bytes.begin() + static_cast<std::ptrdiff_t>(length));
        const Field* field = &fields[0];
        // A cut exactly at a boundary belongs to the field that is missing: with 4 bytes the magic
        // is complete, so the error must be about the highest control index at 4. With 10 bytes it
        // is the form identity at 5.
        for (const Field& f : fields) field = f.start <= length ? &f : field;
        const auto read = fmt::readDescription(cut);
        ASSERT_FALSE(read) << length;
        if (field->start == 93) continue;  // the remaining length no longer matches: reported first
        EXPECT_EQ(read.error().offset, field->start) << read.error().message();
        EXPECT_NE(read.error().rule.find(std::string(field->name) + " needs"), std::string::npos) << read.error().message();
    }
}

// A description cut anywhere, its remaining length made to match, fails at or before the cut.
TEST(TruncatedDescription, AnywhereAfterTheHeader) {
    // Starts at 93 because the remaining length, rewritten below, takes bytes 89 to 92 and must
    // still be there.
    for (std::size_t length = 93; length < valid().bytes.size(); ++length) {
        Bytes cut(valid().bytes.begin(), valid().bytes.begin() + static_cast<std::ptrdiff_t>(length));
        setU32(cut, 89, static_cast<std::uint32_t>(length - 89));
        const auto read = fmt::readDescription(cut);
        ASSERT_FALSE(read) << "accepted when cut to " << length;
        // Equality is allowed, since a field that is missing altogether is reported at the offset
        // where the bytes end.
        EXPECT_LE(read.error().offset, length) << read.error().message();
    }
}

// A record whose size cuts it short at any byte fails inside the record, at or before where its size ends it.
TEST(TruncatedDescription, EveryRecordCutByItsSizeAtEveryByte) {
    // Pointers into the shared description stay valid, because it lives until the program ends and
    // is never changed.
    std::vector<const fmt::Record*> records = {&valid().model.form};
    for (const fmt::Record& control : valid().model.controls) records.push_back(&control);
    for (const fmt::Record* record : records) {
        // 10 is the least size a record can have: size (4), index (1), name length (2), the name's
        // zero (1), class byte (1) and closing byte (1). Below that a different rule answers, and
        // its text lacks the words looked for here. The record's true size is left out because it
        // would read without error.
        for (std::uint32_t size = 10; size < record->size; ++size) {
            Bytes bytes = valid().bytes;
            // No byte is removed, so the remaining length still matches and the header is
            // accepted. The bytes behind the shortened end are still there, and the upper bound on
            // the offset checks that the reader does not run on into them.
            setU32(bytes, record->offset, size);
            const auto read = fmt::readDescription(bytes);
            ASSERT_FALSE(read) << record->name << " of size " << size;
            EXPECT_GE(read.error().offset, record->offset) << read.error().message();
            EXPECT_LE(read.error().offset, record->offset + size) << read.error().message();
            EXPECT_NE(read.error().rule.find("the record"), std::string::npos) << read.error().message();
        }
    }
}

}  // namespace
