#include "runtime/format/DescriptionReader.h"

#include <algorithm>
#include <array>
#include <optional>

#include "runtime/format/BitmapFile.h"
#include "runtime/format/ByteCursor.h"
#include "runtime/format/FormatTables.h"
#include "runtime/format/FormatText.h"
#include "runtime/format/RecordLayout.h"

namespace rt::format {

std::string ReadError::message() const { return record + " at offset " + std::to_string(offset) + ": " + rule; }

namespace {

std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// What a read is of, for the message of its failure. It becomes text only when a
// read fails, so a description that reads well costs no string.
struct What {
    What(const char* text) : name(text) {}
    What(std::string_view text) : name(text) {}
    explicit What(const PropertyDef& property) : name(property.name), property(&property) {}

    What followedBy(std::string_view more) const {
        What what = *this;
        what.suffix = more;
        return what;
    }
    std::string text() const {
        std::string out(name);
        if (property) out.append(" (").append(hexByte(property->opcode)).append(")");
        out.append(suffix);
        return out;
    }

    std::string_view name;
    const PropertyDef* property = nullptr;  // its opcode follows the name
    std::string_view suffix;
};

// Reads one description front to back. Each step returns false once it has set `error_`.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> input) : input_(input), cursor_(input) {}

    Expected<FormDescription, ReadError> run() {
        if (readHeader() && readFormRecord() && readControls() && readEnd()) return std::move(model_);
        return std::move(*error_);
    }

private:
    bool fail(std::size_t offset, std::string rule) {
        error_ = ReadError{offset, where(), std::move(rule)};
        return false;
    }

    bool tooShort(const ByteCursor& c, std::size_t needed, const What& what, std::string_view scope) {
        return fail(c.offset(), what.text() + " needs " + byteCount(needed) + ", only " +
                                    grouped(c.remaining()) + " remain in the " + std::string(scope));
    }

    template <std::integral T>
    bool read(ByteCursor& c, T& out, const What& what, std::string_view scope = "record") {
        const auto value = c.read<T>();
        if (!value) return tooShort(c, sizeof(T), what, scope);
        out = *value;
        return true;
    }

    bool take(ByteCursor& c, std::size_t count, std::span<const std::uint8_t>& out, const What& what,
              std::string_view scope = "record") {
        const auto bytes = c.bytes(count);
        if (!bytes) return tooShort(c, count, what, scope);
        out = *bytes;
        return true;
    }

    bool readGuid(Guid& out, const What& what) {
        std::span<const std::uint8_t> bytes;
        if (!take(cursor_, Guid::kSize, bytes, what, "description")) return false;
        out = Guid::fromBytes(bytes.first<Guid::kSize>());
        return true;
    }

    bool readHeader();
    bool readFormRecord();
    bool readControls();
    bool readEnd();
    bool readRecord(Record& record);
    std::string where() const;
    bool checkIndex(const Record& record, std::size_t at);
    bool checkClass(const Record& record, std::size_t at);
    bool readProperties(ByteCursor& body, Record& record);
    bool readValue(ByteCursor& body, const PropertyDef& def, Value& out);
    bool readText(ByteCursor& body, std::string_view& out, const What& what);
    template <class T>
    bool readRect(ByteCursor& body, Rect& out, const What& what);
    bool readFont(ByteCursor& body, FontRecord& out);
    bool readPicture(ByteCursor& body, Picture& out);

    std::span<const std::uint8_t> input_;
    ByteCursor cursor_;
    FormDescription model_;
    // Where the reading is, for the message of a failure: "header", "form record
    // FGlavni", "control record 2 (Command3)", "end of description".
    std::string_view whereKind_ = "header";
    std::size_t whereControl_ = 0;         // the control record's stored position, from 1
    const Record* whereRecord_ = nullptr;  // the record being read, once its name is read
    std::array<std::size_t, 256> holderOfIndex_{};  // stored position, from 1, of the control holding each index
    std::optional<ReadError> error_;
};

bool Reader::readHeader() {
    std::span<const std::uint8_t> magic;
    if (!take(cursor_, kMagic.size(), magic, "magic", "description")) return false;
    if (!std::ranges::equal(magic, kMagic)) return fail(0, "magic is not ff cc 31 00");

    Header& header = model_.header;
    if (!read(cursor_, header.highestControlIndex, "highest control index", "description")) return false;
    if (!readGuid(header.formId, "form identity") || !readGuid(header.interfaceId, "interface identity")) return false;
    const std::size_t classAt = cursor_.offset();
    if (!readGuid(header.classId, "class identity")) return false;
    if (header.classId != classid::kForm)
        return fail(classAt, "class identity " + header.classId.toString() + " is not that of Form (" +
                                 classid::kForm.toString() + ")");

    std::span<const std::uint8_t> reserved;
    const std::size_t reservedAt = cursor_.offset();
    if (!take(cursor_, kReservedSize, reserved, "reserved bytes", "description")) return false;
    const auto nonZero = std::ranges::find_if(reserved, [](std::uint8_t b) { return b != 0; });
    if (nonZero != reserved.end())
        return fail(reservedAt + static_cast<std::size_t>(nonZero - reserved.begin()), "reserved byte is not zero");

    if (!read(cursor_, header.remainingLength, "remaining length", "description")) return false;
    const std::size_t expected = input_.size() - kRemainingLengthOffset;
    if (header.remainingLength != expected)
        return fail(kRemainingLengthOffset, "remaining length " + grouped(header.remainingLength) +
                                                " is not the description's size less 89 (" + grouped(expected) + ")");
    // Indexes are unique and none is above the highest: no more controls than that.
    model_.controls.reserve(header.highestControlIndex);
    return true;
}

std::string Reader::where() const {
    std::string text(whereKind_);
    if (whereControl_ != 0) text.append(" ").append(std::to_string(whereControl_));
    if (whereRecord_ == &model_.form)
        text.append(" ").append(whereRecord_->name);
    else if (whereRecord_)
        text.append(" (").append(whereRecord_->name).append(")");
    return text;
}

bool Reader::readFormRecord() {
    whereKind_ = "form record";
    if (!readRecord(model_.form)) return false;
    const std::size_t at = cursor_.offset();
    std::uint8_t code = 0;
    if (!read(cursor_, code, "sequence code after the form record", "description")) return false;
    if (code != kControlsFollow) return fail(at, "sequence code " + hexByte(code) + " after the form record is not 01");
    return true;
}

bool Reader::readControls() {
    whereKind_ = "control record";
    for (std::size_t position = 1;; ++position) {
        whereControl_ = position;
        whereRecord_ = nullptr;
        if (!readRecord(model_.controls.emplace_back())) return false;
        const std::size_t at = cursor_.offset();
        std::uint8_t code = 0;
        if (!read(cursor_, code, "sequence code after the control record", "description")) return false;
        if (code == kLastControl) return true;
        if (code != kAnotherControl)
            return fail(at, "sequence code " + hexByte(code) + " after a control record is neither 03 nor 02");
    }
}

bool Reader::readEnd() {
    whereKind_ = "end of description";
    whereControl_ = 0;
    whereRecord_ = nullptr;
    const std::size_t at = cursor_.offset();
    std::uint8_t code = 0;
    if (!read(cursor_, code, "end code", "description")) return false;
    if (code != kEndOfDescription) return fail(at, "end code " + hexByte(code) + " is not 04");
    if (const std::size_t extra = cursor_.remaining(); extra != 0)
        return fail(cursor_.offset(), "the description goes on for " + byteCount(extra) +
                                          " after its end code 04 at offset " + std::to_string(at));
    return true;
}

bool Reader::readRecord(Record& record) {
    record.offset = cursor_.offset();
    if (!read(cursor_, record.size, "record size", "description")) return false;
    if (record.size < kLeastRecordSize)
        return fail(record.offset, "record size " + grouped(record.size) + " is below the least record size (" +
                                       byteCount(kLeastRecordSize) + ")");
    auto body = cursor_.window(record.size - kRecordSizeFieldSize);
    if (!body)
        return fail(record.offset, "record size " + grouped(record.size) + " runs past the end (" +
                                       byteCount(input_.size()) + ")");

    const std::size_t indexAt = body->offset();
    std::uint8_t classByte = 0;
    if (!read(*body, record.index, "index") || !readText(*body, record.name, "name")) return false;
    whereRecord_ = &record;
    const std::size_t classAt = body->offset();
    if (!checkIndex(record, indexAt) || !read(*body, classByte, "class byte")) return false;
    record.classByte = static_cast<ClassByte>(classByte);
    if (!checkClass(record, classAt)) return false;
    // Opcodes strictly ascend within the class's table, which bounds their count.
    record.properties.reserve(propertiesOf(record.classByte).size());
    return readProperties(*body, record);
}

bool Reader::checkIndex(const Record& record, std::size_t at) {
    const bool isForm = &record == &model_.form;
    const std::uint8_t index = record.index;
    if (isForm) return index == 0 || fail(at, "index " + std::to_string(index) + " of the form record is not 0");
    const std::uint8_t highest = model_.header.highestControlIndex;
    if (index == 0 || index > highest)
        return fail(at, "index " + std::to_string(index) + " is outside 1 to the highest control index " +
                            std::to_string(highest));
    if (const std::size_t holder = holderOfIndex_[index]; holder != 0)
        return fail(at, "index " + std::to_string(index) + " is already held by control record " +
                            std::to_string(holder) + " (" + std::string(model_.controls[holder - 1].name) + ")");
    holderOfIndex_[index] = model_.controls.size();
    return true;
}

bool Reader::checkClass(const Record& record, std::size_t at) {
    const auto classByte = static_cast<std::uint8_t>(record.classByte);
    if (&record == &model_.form)
        return record.classByte == ClassByte::Form ||
               fail(at, "class byte " + std::to_string(classByte) + " of the form record is not 13 (Form)");
    return isControlClass(classByte) ||
           fail(at, "class byte " + std::to_string(classByte) + " is not a control class (1, 4 or 24)");
}

bool Reader::readProperties(ByteCursor& body, Record& record) {
    std::optional<std::uint8_t> previous;
    for (;;) {
        const std::size_t at = body.offset();
        const auto code = body.read<std::uint8_t>();
        if (!code)
            return fail(at, "record size " + grouped(record.size) + " ends the record at offset " +
                                std::to_string(body.end()) + " before its closing byte ff");
        if (*code == kEndOfRecord) break;
        if (previous && *code <= *previous)
            return fail(at, "opcode " + hexByte(*code) + " does not ascend after " + hexByte(*previous));
        const PropertyDef* def = findProperty(record.classByte, *code);
        if (!def)
            return fail(at, "opcode " + hexByte(*code) + " is not a property of " +
                                std::string(className(record.classByte)));
        Property& property = record.properties.emplace_back(Property{*code, {}, at});
        if (!readValue(body, *def, property.value)) return false;
        previous = code;
    }
    if (body.remaining() != 0)
        return fail(body.offset() - 1, "closing byte ff stands at offset " + std::to_string(body.offset() - 1) +
                                           ", but record size " + grouped(record.size) + " puts it at offset " +
                                           std::to_string(body.end() - 1));
    return true;
}

bool Reader::readValue(ByteCursor& body, const PropertyDef& def, Value& out) {
    const What what(def);
    switch (def.encoding) {
        case Encoding::Text: return readText(body, out.emplace<std::string_view>(), what);
        case Encoding::Rect16: return readRect<std::int16_t>(body, out.emplace<Rect>(), what);
        case Encoding::Rect32: return readRect<std::int32_t>(body, out.emplace<Rect>(), what);
        case Encoding::UInt16: return read(body, out.emplace<std::uint16_t>(), what);
        case Encoding::UInt8: return read(body, out.emplace<std::uint8_t>(), what);
        case Encoding::Fixed9: return take(body, kFixedBytesSize, out.emplace<FixedBytes>().bytes, what);
        case Encoding::Font: return readFont(body, out.emplace<FontRecord>());
        case Encoding::Picture: return readPicture(body, out.emplace<Picture>());
    }
    return fail(body.offset(), "opcode " + hexByte(def.opcode) + " has no encoding");
}

bool Reader::readText(ByteCursor& body, std::string_view& out, const What& what) {
    const std::size_t at = body.offset();
    std::uint16_t length = 0;
    if (!read(body, length, what.followedBy(" length"))) return false;
    if (std::size_t{length} + 1 > body.remaining()) {
        return fail(at, what.text() + " length " + grouped(length) + " runs past the end of the record (" +
                            byteCount(body.remaining()) + " left)");
    }
    out = asText(*body.bytes(length));
    const std::size_t zeroAt = body.offset();
    if (*body.read<std::uint8_t>() != 0)
        return fail(zeroAt, what.text() + " of " + grouped(length) + " characters does not end with a zero byte");
    return true;
}

template <class T>
bool Reader::readRect(ByteCursor& body, Rect& out, const What& what) {
    std::int32_t* const fields[] = {&out.left, &out.top, &out.width, &out.height};
    if (body.remaining() < 4 * sizeof(T)) return tooShort(body, 4 * sizeof(T), what, "record");
    for (std::int32_t* field : fields) *field = *body.read<T>();
    return true;
}

bool Reader::readFont(ByteCursor& body, FontRecord& out) {
    const std::size_t at = body.offset();
    if (body.remaining() < kFontFixedSize) return tooShort(body, kFontFixedSize, "font record", "record");
    out.version = *body.read<std::uint8_t>();
    if (out.version != kFontVersion) return fail(at, "font record version " + std::to_string(out.version) + " is not 1");
    out.charset = *body.read<std::uint16_t>();
    out.styleFlags = *body.read<std::uint8_t>();
    out.weight = *body.read<std::uint16_t>();
    out.sizeTenThousandths = *body.read<std::uint32_t>();
    const std::size_t nameAt = body.offset();
    const std::uint8_t length = *body.read<std::uint8_t>();
    const auto name = body.bytes(length);
    if (!name)
        return fail(nameAt, "font name length " + std::to_string(length) + " runs past the end of the record (" +
                                byteCount(body.remaining()) + " left)");
    out.name = asText(*name);
    return true;
}

bool Reader::readPicture(ByteCursor& body, Picture& out) {
    const std::size_t at = body.offset();
    std::uint32_t streamLength = 0;
    if (!read(body, streamLength, "picture stream length")) return false;
    auto stream = body.window(streamLength);
    if (!stream)
        return fail(at, "picture stream length " + grouped(streamLength) + " runs past the end of the record (" +
                            byteCount(body.remaining()) + " left)");

    std::span<const std::uint8_t> magic;
    if (!take(*stream, kPictureStreamMagic.size(), magic, "picture stream magic", "picture stream")) return false;
    if (!std::ranges::equal(magic, kPictureStreamMagic))
        return fail(at + 4, "picture stream magic is not 6c 74 00 00 (\"lt\", 0, 0)");
    std::uint32_t fileLength = 0;
    if (!read(*stream, fileLength, "picture file length", "picture stream")) return false;
    if (fileLength != streamLength - kPictureStreamHeaderSize)
        return fail(at + 8, "picture file length " + grouped(fileLength) + " is not the stream length " +
                                grouped(streamLength) + " less 8");

    const std::size_t fileAt = stream->offset();
    out.bitmapFile = *stream->bytes(fileLength);
    if (const auto fault = checkBitmapFile(out.bitmapFile)) return fail(fileAt + fault->offset, fault->rule);
    return true;
}

}  // namespace

Expected<FormDescription, ReadError> readDescription(std::span<const std::uint8_t> bytes) {
    return Reader(bytes).run();
}

}  // namespace rt::format
