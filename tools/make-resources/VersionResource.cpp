/*
 * Serialises version information into the nested block tree of a Windows version resource. One
 * recursive helper lays out every block: it reserves the length fields, runs callbacks for the
 * value and the children, then patches the lengths in, so inner blocks are finished before the
 * outer one is measured. All callbacks append to the same writer, so the order of calls is the
 * order of bytes.
 */
#include "VersionResource.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "ByteWriter.h"

namespace make_resources {

namespace {

constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;

constexpr std::uint32_t kFixedSignature = 0xFEEF04BD;
constexpr std::uint32_t kFixedStructVersion = 0x00010000;
constexpr std::uint32_t kOsWindows32 = 4;  // VOS__WINDOWS32
constexpr std::uint32_t kTypeApplication = 1;  // VFT_APP

// Writes one block: its header and key, its value through writeValue, then its
// children through writeChildren; the lengths are filled in afterwards.
void writeBlock(ByteWriter& out, std::string_view key, std::uint16_t type,
                const std::function<std::uint16_t(ByteWriter&)>& writeValue,
                const std::function<void(ByteWriter&)>& writeChildren) {
    const std::size_t start = out.size();
    out.u16(0);  // wLength
    out.u16(0);  // wValueLength
    out.u16(type);
    out.wideString(key);
    out.padTo4();
    // The callback returns its own byte count, so the padding added next stays out of the value
    // length; a block without a value gets 0.
    const std::uint16_t valueLength = writeValue ? writeValue(out) : 0;
    out.padTo4();
    if (writeChildren) writeChildren(out);
    out.padTo4();
    const std::size_t length = out.size() - start;
    // Checked before the narrowing cast, which would otherwise store a length of 65536 as 0.
    if (length > 0xFFFF) throw std::runtime_error("version block \"" + std::string(key) + "\" exceeds 65535 bytes");
    out.patchU16(start, static_cast<std::uint16_t>(length));
    out.patchU16(start + 2, valueLength);
}

std::uint16_t writeFixedFileInfo(ByteWriter& out, const VersionInfo& info) {
    const std::size_t start = out.size();
    // Widened before the shift because a 16-bit operand would promote to signed int. Version 1.2
    // gives 0x00010002.
    const std::uint32_t versionMs = static_cast<std::uint32_t>(info.major) << 16 | info.minor;
    out.u32(kFixedSignature);
    out.u32(kFixedStructVersion);
    out.u32(versionMs);  // file version
    out.u32(0);
    out.u32(versionMs);  // product version
    out.u32(0);
    out.u32(0);  // flags mask: no flag bit is declared valid
    out.u32(0);  // flags
    out.u32(kOsWindows32);
    out.u32(kTypeApplication);
    out.u32(0);  // subtype
    out.u32(0);  // date
    out.u32(0);
    // Thirteen 32-bit fields, so 52 bytes.
    return static_cast<std::uint16_t>(out.size() - start);
}

std::string translationKey(const VersionInfo& info) {
    // Two 16-bit numbers of four hex digits each, plus the closing NUL. Language 0x0409 with code
    // page 1200 gives "040904B0".
    char key[9];
    std::snprintf(key, sizeof key, "%04X%04X", info.language, info.codePage);
    return key;
}

void writeStrings(ByteWriter& out, const VersionInfo& info) {
    for (const VersionInfo::Entry& entry : info.strings) {
        writeBlock(
            out, entry.key, kText,
            [&](ByteWriter& w) {
                w.wideString(entry.value);
                // Relies on ASCII input, where each byte becomes one two-byte UTF-16 unit: "1.0"
                // gives (3 + 1) * 2 = 8.
                return static_cast<std::uint16_t>((entry.value.size() + 1) * 2);
            },
            nullptr);
    }
}

}  // namespace

std::vector<std::uint8_t> encodeVersionResource(const VersionInfo& info) {
    ByteWriter out;
    const std::string tableKey = translationKey(info);
    writeBlock(
        out, "VS_VERSION_INFO", kBinary, [&](ByteWriter& w) { return writeFixedFileInfo(w, info); },
        [&](ByteWriter& w) {
            writeBlock(w, "VarFileInfo", kBinary, nullptr, [&](ByteWriter& v) {
                writeBlock(
                    v, "Translation", kBinary,
                    [&](ByteWriter& t) {
                        // Readers build the string table's name from this pair, so it must match
                        // the numbers in tableKey.
                        t.u16(info.language);
                        t.u16(info.codePage);
                        return std::uint16_t{4};
                    },
                    nullptr);
            });
            writeBlock(w, "StringFileInfo", kText, nullptr, [&](ByteWriter& s) {
                writeBlock(s, tableKey, kText, nullptr, [&](ByteWriter& t) { writeStrings(t, info); });
            });
        });
    return out.take();
}

}  // namespace make_resources
