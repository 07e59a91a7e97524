/*
 * Turns a form model into the bytes of a description, the reverse of the reader. Sizes that are
 * not known in advance are first written as zeros and patched once the part they measure is
 * complete. Tests made along the way refuse what cannot be encoded, such as a value too large for
 * its field, by throwing `std::invalid_argument`. The finished bytes are then passed through the
 * reader, which applies the remaining rules, so the writer does not repeat them.
 */
#include "runtime/format/DescriptionWriter.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "runtime/format/DescriptionReader.h"
#include "runtime/format/FormatTables.h"
#include "runtime/format/FormatText.h"
#include "runtime/format/RecordLayout.h"

namespace rt::format {

namespace {

// Appends little-endian fields; `patch` fills in a size once it is known.
class ByteSink {
public:
    template <std::integral T>
    void put(T value) {
        // The cast to unsigned comes before the shift, so a negative value gives its two's
        // complement bytes: a 16-bit -2 becomes fe ff.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes_.push_back(static_cast<std::uint8_t>(static_cast<std::make_unsigned_t<T>>(value) >> (8 * i)));
    }
    // Byte by byte: GCC 12 at -O3 takes a range insert here for an overflow that cannot happen.
    void put(std::span<const std::uint8_t> bytes) {
        bytes_.reserve(bytes_.size() + bytes.size());
        for (std::uint8_t byte : bytes) bytes_.push_back(byte);
    }
    // Overwrites four bytes that must already be there; callers put a 32-bit zero first to hold
    // the place.
    void patch(std::size_t at, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    std::size_t size() const { return bytes_.size(); }
    // Moves the bytes out, so this is the last use of a sink.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Does not return, so the code after a call may rely on the tested condition.
[[noreturn]] void refuse(const Record& record, const std::string& rule) {
    throw std::invalid_argument("form description record " + std::string(record.name) + ": " + rule);
}

template <std::integral T>
T narrow(const Record& record, std::int64_t value, std::string_view what) {
    // Callers pass the value widened to 64 bits, so the comparison sees it before anything is cut
    // off. A rectangle field of 40000 is refused for a 16-bit rectangle and passes for a 32-bit
    // one.
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        refuse(record, std::string(what) + " " + std::to_string(value) + " does not fit its field");
    return static_cast<T>(value);
}

std::uint32_t size32(const Record& record, std::size_t value, std::string_view what) {
    if (value > std::numeric_limits<std::uint32_t>::max()) refuse(record, std::string(what) + " exceeds 4 GB");
    return static_cast<std::uint32_t>(value);
}

void putText(ByteSink& out, const Record& record, std::string_view text) {
    // The length leaves out the closing zero byte, as `readText` expects, and the longest text is
    // 65535 bytes.
    out.put(narrow<std::uint16_t>(record, static_cast<std::int64_t>(text.size()), "text length"));
    out.put(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    out.put(std::uint8_t{0});
}

template <class T>
void putRect(ByteSink& out, const Record& record, const Rect& rect) {
    for (std::int32_t field : {rect.left, rect.top, rect.width, rect.height})
        out.put(narrow<T>(record, field, "rectangle field"));
}

void putFont(ByteSink& out, const Record& record, const FontRecord& font) {
    // Written as it stands; a version the reader does not accept is refused when the result is
    // read back.
    out.put(font.version);
    out.put(font.charset);
    out.put(font.styleFlags);
    out.put(font.weight);
    out.put(font.sizeTenThousandths);
    // The length has one byte, so a name can have 255 bytes at most, and no zero byte follows it.
    out.put(narrow<std::uint8_t>(record, static_cast<std::int64_t>(font.name.size()), "font name length"));
    out.put(std::span(reinterpret_cast<const std::uint8_t*>(font.name.data()), font.name.size()));
}

void putPicture(ByteSink& out, const Record& record, const Picture& picture) {
    const std::uint32_t fileLength = size32(record, picture.bitmapFile.size(), "picture file");
    // The stream length covers the magic and the file length as well as the file: 78 bytes of
    // bitmap give 86. Adding in `size_t` lets `size32` test the sum too.
    out.put(size32(record, std::size_t{fileLength} + kPictureStreamHeaderSize, "picture stream"));
    out.put(std::span(kPictureStreamMagic));
    out.put(fileLength);
    out.put(picture.bitmapFile);
}

template <class T>
const T& valueAs(const Record& record, const Property& property, const PropertyDef& def) {
    // `get_if` gives null when the property holds another kind than its opcode's encoding calls
    // for, so a mismatch made by the caller ends in `refuse`.
    const T* value = std::get_if<T>(&property.value);
    if (!value) refuse(record, std::string(def.name) + " (" + hexByte(def.opcode) + ") holds a value of the wrong kind");
    return *value;
}

void putValue(ByteSink& out, const Record& record, const Property& property, const PropertyDef& def) {
    switch (def.encoding) {
        case Encoding::Text: return putText(out, record, valueAs<std::string_view>(record, property, def));
        case Encoding::Rect16: return putRect<std::int16_t>(out, record, valueAs<Rect>(record, property, def));
        case Encoding::Rect32: return putRect<std::int32_t>(out, record, valueAs<Rect>(record, property, def));
        case Encoding::UInt16: return out.put(valueAs<std::uint16_t>(record, property, def));
        case Encoding::UInt8: return out.put(valueAs<std::uint8_t>(record, property, def));
        case Encoding::Fixed9: {
            const auto bytes = valueAs<FixedBytes>(record, property, def).bytes;
            // The span's length comes from the caller, and the format stores no length for these
            // bytes, so a wrong count would shift whatever follows.
            if (bytes.size() != kFixedBytesSize) refuse(record, "the fixed bytes are not " + std::to_string(kFixedBytesSize));
            return out.put(bytes);
        }
        case Encoding::Font: return putFont(out, record, valueAs<FontRecord>(record, property, def));
        case Encoding::Picture: return putPicture(out, record, valueAs<Picture>(record, property, def));
    }
}

// Writes the record with its size: the name's length plus the properties' bytes plus 10.
void putRecord(ByteSink& out, const Record& record) {
    const std::size_t start = out.size();
    // Holds the place of the record size. The 10 fixed bytes are size 4, index 1, name length 2,
    // closing zero 1, class 1 and end byte 1, so a record named "FGlavni" without properties has
    // size 17.
    out.put(std::uint32_t{0});
    out.put(record.index);
    putText(out, record, record.name);
    out.put(static_cast<std::uint8_t>(record.classByte));
    const Property* previous = nullptr;
    for (const Property& property : record.properties) {
        const PropertyDef* def = findProperty(record.classByte, property.opcode);
        if (!def)
            refuse(record, "opcode " + hexByte(property.opcode) + " is not a property of " +
                               std::string(className(record.classByte)));
        // The properties are not sorted here: the caller must supply them in strictly rising
        // opcode order, without repeats.
        if (previous && property.opcode <= previous->opcode)
            refuse(record, "opcode " + hexByte(property.opcode) + " does not ascend after " + hexByte(previous->opcode));
        out.put(property.opcode);
        putValue(out, record, property, *def);
        previous = &property;
    }
    out.put(kEndOfRecord);
    // Patched after the end byte, because the size counts that byte and its own field too.
    out.patch(start, size32(record, out.size() - start, "record"));
}

}  // namespace

std::vector<std::uint8_t> writeDescription(const FormDescription& description) {
    const Record& form = description.form;
    if (form.classByte != ClassByte::Form) refuse(form, "the form record's class is not Form");
    // The loop below would otherwise write nothing after the code that announces controls.
    if (description.controls.empty()) refuse(form, "a form description holds at least one control record");
    for (const Record& control : description.controls)
        if (!isControlClass(static_cast<std::uint8_t>(control.classByte))) refuse(control, "not a control class");

    ByteSink out;
    const Header& header = description.header;
    out.put(std::span(kMagic));
    out.put(header.highestControlIndex);
    for (const Guid& id : {header.formId, header.interfaceId, header.classId}) {
        const auto bytes = id.bytes();
        out.put(std::span(bytes));
    }
    for (std::size_t i = 0; i < kReservedSize; ++i) out.put(std::uint8_t{0});
    out.put(std::uint32_t{0});  // the remaining length, patched below

    putRecord(out, form);
    out.put(kControlsFollow);
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        putRecord(out, description.controls[i]);
        // The code after a control tells the reader whether to read another record, so the last
        // one needs a different code.
        out.put(i + 1 < description.controls.size() ? kAnotherControl : kLastControl);
    }
    out.put(kEndOfDescription);
    // Must follow the end code, since the length runs from its own field to the very end: 300
    // bytes in all give 211.
    out.patch(kRemainingLengthOffset, size32(form, out.size() - kRemainingLengthOffset, "description"));
    std::vector<std::uint8_t> bytes = out.take();
    // The reader is the one judge of a description: what it would refuse is never written.
    if (const auto read = readDescription(bytes); !read)
        refuse(form, "it would not read back: " + read.error().message());
    return bytes;
}

}  // namespace rt::format
