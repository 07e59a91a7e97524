/*
 * Turns the bytes of a form description into a model, refusing the input at the first broken rule.
 * One cursor runs through the header, the form record, the control records and the end code, in
 * that order, and each record's body is read through a window that keeps its reads inside the
 * record's stated size. Texts and pictures become views into the input, so the input must outlive
 * the model. A step that fails stores the error and returns false, which ends the chain; the error
 * names the place from the `where...` fields, which the steps keep up to date as they go.
 */
#include "runtime/format/DescriptionReader.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <optional>

#include "runtime/format/BitmapFile.h"
#include "runtime/format/ByteCursor.h"
#include "runtime/format/FormatTables.h"
#include "runtime/format/FormatText.h"
#include "runtime/format/RecordLayout.h"

namespace rt::format {

std::string ReadError::message() const { return record + " at offset " + std::to_string(offset) + ": " + rule; }

namespace {

// Gives a view, not a copy: the text lives as long as the bytes do.
std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A compare of known length, which the compiler turns into a few loads.
template <std::size_t N>
bool same(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& expected) {
    // The size is compared first, so `memcmp` does not read past a shorter span.
    return bytes.size() == N && std::memcmp(bytes.data(), expected.data(), N) == 0;
}

// Eight bytes at a time: the header's reserved bytes are all zero in every good description.
bool allZero(std::span<const std::uint8_t> bytes) {
    // Bits gather in `any`, which stays 0 only if each byte was 0. Twenty bytes take two rounds of
    // the first loop and four of the second. `memcpy` is used because the span need not be aligned
    // for a 64-bit load.
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= bytes.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        any |= word;
    }
    for (; i < bytes.size(); ++i) any |= bytes[i];
    return any == 0;
}

// What a read is of, for the message of its failure: a field that a literal names,
// or a property's value, named by the property ("Caption (0x01)"). It becomes text
// only when a read fails, so a description that reads well costs no string; being
// two words, it is passed by value in registers.
struct What {
    // Left implicit so that callers can pass a bare literal where a `What` is wanted. Just a
    // pointer is kept, here and for a property, so what it points to must outlive the read.
    What(const char* field) : field(field) {}
    explicit What(const PropertyDef& property) : property(&property) {}

    std::string text() const {
        // Exactly one of the two pointers is set, by whichever constructor ran.
        if (!property) return field;
        std::string out(property->name);
        out.append(" (").append(hexByte(property->opcode)).append(")");
        return out;
    }

    const char* field = nullptr;
    const PropertyDef* property = nullptr;
};

// Reads one description front to back into a model that the caller owns. Each step
// returns false once it has set `error_`. The steps that run for every field stay
// small; what only a broken description needs, its rule's text above all, is made
// out of line in the cold members below, so that those steps inline.
class Reader {
public:
    Reader(std::span<const std::uint8_t> input, FormDescription& model) : input_(input), cursor_(input), model_(model) {}

    // The order matters: the header supplies the highest control index that the control records
    // are checked against, and the cursor stands at the start of a part only after the part before
    // it has been read. `&&` stops at the first failure, so a later step does not replace the
    // stored error.
    bool run() { return readHeader() && readFormRecord() && readControls() && readEnd(); }
    // To be called only after `run` has returned false; until then `error_` is empty.
    ReadError& error() { return *error_; }

private:
    // Returns false so that a step can report and leave in one statement, as in `return
    // fail(...)`. The place is put into words at this moment, so the `where...` fields must
    // already describe the part being read.
    [[gnu::cold, gnu::noinline]] bool fail(std::size_t offset, std::string rule) {
        error_ = ReadError{offset, where(), std::move(rule)};
        return false;
    }

    // `offset` and `remaining` are the cursor's when the read did not fit; `suffix` follows what it was of.
    [[gnu::cold, gnu::noinline]] bool tooShort(std::size_t offset, std::size_t remaining, std::size_t needed,
                                               What what, const char* scope, const char* suffix = "") {
        return fail(offset, what.text() + suffix + " needs " + byteCount(needed) + ", only " + grouped(remaining) +
                                " remain in the " + scope);
    }

    template <std::integral T>
    bool read(ByteCursor& c, T& out, What what, const char* scope = "record") {
        // A read that does not fit leaves the cursor where it was, so the offset and the remaining
        // count passed on are those of the field itself. `out` is then left unchanged.
        const auto value = c.read<T>();
        if (!value) [[unlikely]]
            return tooShort(c.offset(), c.remaining(), sizeof(T), what, scope);
        out = *value;
        return true;
    }

    bool take(ByteCursor& c, std::size_t count, std::span<const std::uint8_t>& out, What what,
              const char* scope = "record") {
        const auto bytes = c.bytes(count);
        if (!bytes) [[unlikely]]
            return tooShort(c.offset(), c.remaining(), count, what, scope);
        out = *bytes;
        return true;
    }

    bool readGuid(Guid& out, What what) {
        std::span<const std::uint8_t> bytes;
        if (!take(cursor_, Guid::kSize, bytes, what, "description")) return false;
        // `first` with a fixed count needs that many bytes to be there, which `take` has just made
        // sure of.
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
    inline bool readText(ByteCursor& body, std::string_view& out, What what);
    template <class T>
    bool readRect(ByteCursor& body, Rect& out, What what);
    bool readFont(ByteCursor& body, FontRecord& out);
    bool readPicture(ByteCursor& body, Picture& out);

    [[gnu::cold, gnu::noinline]] bool indexAlreadyHeld(std::uint8_t index, std::size_t at);
    [[gnu::cold, gnu::noinline]] bool textRunsPast(std::size_t at, What what, std::uint16_t length, std::size_t left);
    [[gnu::cold, gnu::noinline]] bool textNotClosed(std::size_t at, What what, std::uint16_t length);

    std::span<const std::uint8_t> input_;
    ByteCursor cursor_;
    FormDescription& model_;
    // Where the reading is, for the message of a failure: "header", "form record
    // FGlavni", "control record 2 (Command3)", "end of description".
    std::string_view whereKind_ = "header";
    // Zero means that no control record is being read, and `where` then leaves the number out.
    std::size_t whereControl_ = 0;         // the control record's stored position, from 1
    // Null while a record's name is still unread, so that a message cannot quote an empty name.
    const Record* whereRecord_ = nullptr;  // the record being read, once its name is read
    // One bit for each value a byte can take, so any index can be looked up without a range test.
    std::bitset<256> indexHeld_;           // by a control record read so far
    std::optional<ReadError> error_;
};

bool Reader::readHeader() {
    std::span<const std::uint8_t> magic;
    if (!take(cursor_, kMagic.size(), magic, "magic", "description")) return false;
    if (!same(magic, kMagic)) return fail(0, "magic is not ff cc 31 00");

    Header& header = model_.header;
    if (!read(cursor_, header.highestControlIndex, "highest control index", "description")) return false;
    if (!readGuid(header.formId, "form identity") || !readGuid(header.interfaceId, "interface identity")) return false;
    // The offset is saved before the read because the cursor has moved past the field by the time
    // the value is judged. The same pattern recurs below wherever a value is checked after it is
    // read.
    const std::size_t classAt = cursor_.offset();
    if (!readGuid(header.classId, "class identity")) return false;
    if (header.classId != classid::kForm)
        return fail(classAt, "class identity " + header.classId.toString() + " is not that of Form (" +
                                 classid::kForm.toString() + ")");

    std::span<const std::uint8_t> reserved;
    const std::size_t reservedAt = cursor_.offset();
    if (!take(cursor_, kReservedSize, reserved, "reserved bytes", "description")) return false;
    if (!allZero(reserved)) {
        // The quick test gives just a yes or no; this slower search finds the first offending
        // byte, so that the error points at it and not at the start of the block.
        const auto nonZero = std::ranges::find_if(reserved, [](std::uint8_t b) { return b != 0; });
        return fail(reservedAt + static_cast<std::size_t>(nonZero - reserved.begin()), "reserved byte is not zero");
    }

    if (!read(cursor_, header.remainingLength, "remaining length", "description")) return false;
    // The length counts from its own field to the end of the input: a description of 300 bytes
    // must state 300 - 89 = 211. The field has been read by now, so the input reaches past its
    // offset and the subtraction cannot wrap.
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
    // The form is told from a control by its address in the model. It gives "form record FGlavni",
    // while a control gives "control record 2 (Command3)".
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
    // This code is required, and `readControls` reads a record before it looks at a code, so a
    // description without a control record is refused.
    if (code != kControlsFollow) return fail(at, "sequence code " + hexByte(code) + " after the form record is not 01");
    return true;
}

bool Reader::readControls() {
    whereKind_ = "control record";
    for (std::size_t position = 1;; ++position) {
        whereControl_ = position;
        // Cleared before `emplace_back`, since the pointer still refers to the previous control,
        // whose name would otherwise appear in a failure of this one. It also means that no old
        // pointer is left if the vector has to move its elements.
        whereRecord_ = nullptr;
        // The record is added before it is read, so a broken one stays in the list until
        // `readDescription` replaces the model with the error. The loop ends even on
        // hostile-looking input lengths, because each pass needs an index that no earlier control
        // holds.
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
    // The control number and record are cleared so that a failure here is not blamed on the last
    // control.
    whereControl_ = 0;
    whereRecord_ = nullptr;
    const std::size_t at = cursor_.offset();
    std::uint8_t code = 0;
    if (!read(cursor_, code, "end code", "description")) return false;
    if (code != kEndOfDescription) return fail(at, "end code " + hexByte(code) + " is not 04");
    // The end code has to be the last byte of the input; whatever follows it is an error, not
    // ignored.
    if (const std::size_t extra = cursor_.remaining(); extra != 0)
        return fail(cursor_.offset(), "the description goes on for " + byteCount(extra) +
                                          " after its end code 04 at offset " + std::to_string(at));
    return true;
}

bool Reader::readRecord(Record& record) {
    record.offset = cursor_.offset();
    if (!read(cursor_, record.size, "record size", "description")) return false;
    // Tested before the window is made: a size smaller than its own field would wrap in the
    // subtraction below. The size counts the whole record, its size field included, and the cursor
    // is already past that field.
    if (record.size < kLeastRecordSize)
        return fail(record.offset, "record size " + grouped(record.size) + " is below the least record size (" +
                                       byteCount(kLeastRecordSize) + ")");
    // The window keeps the offsets of the whole description, so errors inside it need no
    // conversion. The main cursor steps over the record at once and stands at the sequence code
    // that follows.
    auto body = cursor_.window(record.size - kRecordSizeFieldSize);
    if (!body)
        return fail(record.offset, "record size " + grouped(record.size) + " runs past the end (" +
                                       byteCount(input_.size()) + ")");

    const std::size_t indexAt = body->offset();
    std::uint8_t classByte = 0;
    // The index is read here but judged only after the name, so that a bad index can be reported
    // with the name of the record that has it.
    if (!read(*body, record.index, "index") || !readText(*body, record.name, "name")) return false;
    whereRecord_ = &record;
    const std::size_t classAt = body->offset();
    if (!checkIndex(record, indexAt) || !read(*body, classByte, "class byte")) return false;
    record.classByte = static_cast<ClassByte>(classByte);
    // The class must be settled before the properties, because it selects the table of opcodes
    // that they are looked up in.
    if (!checkClass(record, classAt)) return false;
    return readProperties(*body, record);
}

bool Reader::checkIndex(const Record& record, std::size_t at) {
    const bool isForm = &record == &model_.form;
    const std::uint8_t index = record.index;
    // A matching index ends the test here: the form's 0 is not entered in `indexHeld_`, which is
    // for controls.
    if (isForm) return index == 0 || fail(at, "index " + std::to_string(index) + " of the form record is not 0");
    const std::uint8_t highest = model_.header.highestControlIndex;
    // Controls may come in any index order and may leave gaps. With a highest index of 5, the
    // indexes 4, 1, 5 pass, while 0, 6 or a second 4 do not.
    if (index == 0 || index > highest)
        return fail(at, "index " + std::to_string(index) + " is outside 1 to the highest control index " +
                            std::to_string(highest));
    if (indexHeld_[index]) return indexAlreadyHeld(index, at);
    indexHeld_[index] = true;
    return true;
}

bool Reader::indexAlreadyHeld(std::uint8_t index, std::size_t at) {
    // The holder is an earlier control: the indexes held so far are unique, and this record is the last.
    const auto holder = std::ranges::find(model_.controls, index, &Record::index);
    // Positions in messages count from 1, as `whereControl_` does.
    const auto position = static_cast<std::size_t>(holder - model_.controls.begin()) + 1;
    return fail(at, "index " + std::to_string(index) + " is already held by control record " +
                        std::to_string(position) + " (" + std::string(holder->name) + ")");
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
    const ClassProperties& known = classProperties(record.classByte);
    // An `int`, since a byte has no value below opcode 0.
    int previous = -1;  // below every opcode: none read yet
    for (;;) {
        const std::size_t at = body.offset();
        // Read straight from the cursor instead of through `read`, because running out of bytes
        // here means that the closing byte is absent, and that gets a message of its own.
        const auto code = body.read<std::uint8_t>();
        if (!code)
            return fail(at, "record size " + grouped(record.size) + " ends the record at offset " +
                                std::to_string(body.end()) + " before its closing byte ff");
        if (*code == kEndOfRecord) break;
        // One property at most for each opcode the class knows, which the list always has room for.
        if (record.properties.size() == known.defs.size())
            return fail(at, "opcode " + hexByte(*code) + " follows all " + std::to_string(known.defs.size()) +
                                " properties that " + std::string(className(record.classByte)) + " knows");
        // Opcodes must rise strictly, so this one test refuses both a wrong order and a repeat:
        // after 05, both 05 and 03 fail.
        if (*code <= previous)
            return fail(at, "opcode " + hexByte(*code) + " does not ascend after " +
                                hexByte(static_cast<std::uint8_t>(previous)));
        const PropertyDef* def = known.find(*code);
        if (!def)
            return fail(at, "opcode " + hexByte(*code) + " is not a property of " +
                                std::string(className(record.classByte)));
        Property& property = record.properties.emplace_back();
        property.opcode = *code;
        property.offset = at;
        if (!readValue(body, *def, property.value)) return false;
        previous = *code;
    }
    // The closing byte must also be the last byte of the window. If it stands at offset 120 and
    // the window ends at 125, the record size promised it at 124, and the four bytes between
    // belong to nothing.
    if (body.remaining() != 0)
        return fail(body.offset() - 1, "closing byte ff stands at offset " + std::to_string(body.offset() - 1) +
                                           ", but record size " + grouped(record.size) + " puts it at offset " +
                                           std::to_string(body.end() - 1));
    return true;
}

bool Reader::readValue(ByteCursor& body, const PropertyDef& def, Value& out) {
    // `emplace` first makes the value the kind that the encoding calls for, then the read fills it
    // in place. `putValue` in the writer expects the same kind for each encoding, so the two
    // switches must change together.
    switch (def.encoding) {
        case Encoding::Text: return readText(body, out.emplace<std::string_view>(), What(def));
        case Encoding::Rect16: return readRect<std::int16_t>(body, out.emplace<Rect>(), What(def));
        case Encoding::Rect32: return readRect<std::int32_t>(body, out.emplace<Rect>(), What(def));
        case Encoding::UInt16: return read(body, out.emplace<std::uint16_t>(), What(def));
        case Encoding::UInt8: return read(body, out.emplace<std::uint8_t>(), What(def));
        case Encoding::Fixed9: return take(body, kFixedBytesSize, out.emplace<FixedBytes>().bytes, What(def));
        case Encoding::Font: return readFont(body, out.emplace<FontRecord>());
        case Encoding::Picture: return readPicture(body, out.emplace<Picture>());
    }
    // Reached when the table gives an encoding that has no case above; the input is then refused
    // instead of leaving the value unset.
    return fail(body.offset(), "opcode " + hexByte(def.opcode) + " has no encoding");
}

bool Reader::readText(ByteCursor& body, std::string_view& out, What what) {
    const std::size_t at = body.offset();
    const auto length = body.read<std::uint16_t>();
    if (!length) [[unlikely]]
        return tooShort(body.offset(), body.remaining(), sizeof(std::uint16_t), what, "record", " length");
    // The stored length leaves out the zero byte, so one more is taken: "OK" is stored as 02 00 4f
    // 4b 00. The sum is made in `size_t`, where 65535 + 1 does not wrap. Even an empty text takes
    // one byte, so `back` below has something to look at.
    const auto text = body.bytes(std::size_t{*length} + 1);  // the characters and their zero byte
    if (!text) [[unlikely]]
        return textRunsPast(at, what, *length, body.remaining());
    if (text->back() != 0) [[unlikely]]
        return textNotClosed(body.offset() - 1, what, *length);
    out = asText(text->first(*length));
    return true;
}

bool Reader::textRunsPast(std::size_t at, What what, std::uint16_t length, std::size_t left) {
    return fail(at, what.text() + " length " + grouped(length) + " runs past the end of the record (" +
                        byteCount(left) + " left)");
}

bool Reader::textNotClosed(std::size_t at, What what, std::uint16_t length) {
    return fail(at, what.text() + " of " + grouped(length) + " characters does not end with a zero byte");
}

template <class T>
bool Reader::readRect(ByteCursor& body, Rect& out, What what) {
    std::span<const std::uint8_t> bytes;
    // One test covers the four fields: 8 bytes for 16-bit ones, 16 for 32-bit ones. Both widths
    // end up in the same `Rect`.
    if (!take(body, 4 * sizeof(T), bytes, what)) return false;
    ByteCursor fields(bytes);  // just the four fields: each read below fits
    out.left = *fields.read<T>();
    out.top = *fields.read<T>();
    out.width = *fields.read<T>();
    out.height = *fields.read<T>();
    return true;
}

bool Reader::readFont(ByteCursor& body, FontRecord& out) {
    const std::size_t at = body.offset();
    std::span<const std::uint8_t> fixed;
    if (!take(body, kFontFixedSize, fixed, "font record")) return false;
    ByteCursor fields(fixed);  // just the fixed part, up to the name: each read below fits
    out.version = *fields.read<std::uint8_t>();
    if (out.version != kFontVersion) return fail(at, "font record version " + std::to_string(out.version) + " is not 1");
    out.charset = *fields.read<std::uint16_t>();
    out.styleFlags = *fields.read<std::uint8_t>();
    out.weight = *fields.read<std::uint16_t>();
    out.sizeTenThousandths = *fields.read<std::uint32_t>();
    // `fields` counts from 0, so the font's own offset is added. The fields before the length take
    // 1 + 2 + 1 + 2 + 4 = 10 bytes, which puts the length at `at` + 10.
    const std::size_t nameAt = at + fields.offset();
    const std::uint8_t length = *fields.read<std::uint8_t>();
    // Unlike a text, the font name has a one-byte length and no closing zero byte.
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
    // A window of its own keeps the reads below inside the stream, even where the record goes on
    // after it.
    auto stream = body.window(streamLength);
    if (!stream)
        return fail(at, "picture stream length " + grouped(streamLength) + " runs past the end of the record (" +
                            byteCount(body.remaining()) + " left)");

    std::span<const std::uint8_t> magic;
    if (!take(*stream, kPictureStreamMagic.size(), magic, "picture stream magic", "picture stream")) return false;
    if (!same(magic, kPictureStreamMagic))
        return fail(at + 4, "picture stream magic is not 6c 74 00 00 (\"lt\", 0, 0)");
    std::uint32_t fileLength = 0;
    if (!read(*stream, fileLength, "picture file length", "picture stream")) return false;
    // Magic and file length, four bytes each, have been read from the stream, so its length is at
    // least 8 and the subtraction cannot wrap. A 78-byte bitmap needs a stream length of 86.
    if (fileLength != streamLength - kPictureStreamHeaderSize)
        return fail(at + 8, "picture file length " + grouped(fileLength) + " is not the stream length " +
                                grouped(streamLength) + " less 8");

    const std::size_t fileAt = stream->offset();
    // Needs no test: the file length was just found equal to what is left of the stream.
    out.bitmapFile = *stream->bytes(fileLength);
    // The bitmap check counts from the start of the bitmap file, so the file's own offset is added
    // to give a place in the description.
    if (const auto fault = checkBitmapFile(out.bitmapFile)) return fail(fileAt + fault->offset, fault->rule);
    return true;
}

}  // namespace

Result<FormDescription, ReadError> readDescription(std::span<const std::uint8_t> bytes) {
    // Read in place: the model is not moved again once read.
    Result<FormDescription, ReadError> result{FormDescription{}};
    Reader reader(bytes, result.value());
    // On failure the error takes the place of the half-read model, so a caller does not get to see
    // a partial one.
    if (!reader.run()) result = std::move(reader.error());
    return result;
}

}  // namespace rt::format
