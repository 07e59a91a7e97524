/*
 * Checks that a form description survives the trip through the writer and the reader. A model is
 * written, read back, compared record by record and written again, and both writings must give the
 * same bytes. This runs on small made-up forms and on the real form sources; further tests pin
 * down the offsets the reader fills in and tie the embedded arrays and built files to the sources.
 * A read model holds views into its input, so the buffers must outlive it.
 */
#include <gtest/gtest.h>

#include "FormDescriptions.h"
#include "TestForms.h"
#include "forms/descriptions/FormSources.h"
#include "runtime/format/DescriptionReader.h"
#include "runtime/format/DescriptionWriter.h"
#include "runtime/format/FormatTables.h"

namespace {

using namespace format_test;
namespace fmt = rt::format;

void expectSameRecord(const fmt::Record& written, const fmt::Record& read) {
    EXPECT_EQ(read.index, written.index);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.classByte, written.classByte);
    // The loop below indexes both lists by the written count, so a differing count ends the
    // comparison here; the caller still goes on to its next record.
    ASSERT_EQ(read.properties.size(), written.properties.size()) << written.name;
    for (std::size_t i = 0; i < written.properties.size(); ++i) {
        EXPECT_EQ(read.properties[i].opcode, written.properties[i].opcode) << written.name;
        EXPECT_TRUE(read.properties[i].value == written.properties[i].value)
            << written.name << " property " << int(written.properties[i].opcode);
    }
}

// Writing, reading and writing again gives the same model and the same bytes.
void expectRoundTrip(const fmt::FormDescription& model) {
    const Bytes bytes = fmt::writeDescription(model);
    const auto read = fmt::readDescription(bytes);
    ASSERT_TRUE(read) << read.error().message();
    EXPECT_EQ(read->header.highestControlIndex, model.header.highestControlIndex);
    EXPECT_EQ(read->header.formId, model.header.formId);
    EXPECT_EQ(read->header.interfaceId, model.header.interfaceId);
    // The stored length counts what follows the first 89 bytes: a description of 300 bytes stores
    // 211.
    EXPECT_EQ(read->header.remainingLength, bytes.size() - 89);
    expectSameRecord(model.form, read->form);
    ASSERT_EQ(read->controls.size(), model.controls.size());
    for (std::size_t i = 0; i < model.controls.size(); ++i) expectSameRecord(model.controls[i], read->controls[i]);
    EXPECT_EQ(fmt::writeDescription(read.value()), bytes);
}

TEST(RoundTrip, TinyForm) { expectRoundTrip(tinyForm()); }

TEST(RoundTrip, FormWithEveryKindOfProperty) {
    // Three pixels take 9 bytes, so each row also carries padding up to 12.
    const Bytes bitmap = makeBitmapFile(3, -2);  // a top-down bitmap is allowed too
    expectRoundTrip(everyKindForm(bitmap));
}

TEST(RoundTrip, FiveRealForms) {
    const Bytes logo = committedLogo();
    for (const auto& source : forms::descriptions::kFormSources) {
        SCOPED_TRACE(source.name);
        expectRoundTrip(source.make(logo));
    }
}

TEST(RoundTrip, ReaderFillsOffsetsAndSizesAndPointsIntoTheInput) {
    const Bytes bitmap = makeBitmapFile(2, 2);
    const Bytes bytes = fmt::writeDescription(everyKindForm(bitmap));
    const auto read = fmt::readDescription(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->form.offset, 93u);
    // For example, a form record of 50 bytes at 93 puts the first control at 144.
    std::size_t next = read->form.offset + read->form.size + 1;  // after the sequence code
    for (const fmt::Record& control : read->controls) {
        EXPECT_EQ(control.offset, next);
        EXPECT_EQ(bytes[control.offset + control.size - 1], 0xff);
        for (const fmt::Property& p : control.properties) EXPECT_EQ(bytes[p.offset], p.opcode);
        next = control.offset + control.size + 1;
    }
    // everyKindForm puts its image last, and the reader keeps the stored order.
    const auto* picture = read->controls.back().get<fmt::Picture>(fmt::opcode::image::kPicture);
    ASSERT_NE(picture, nullptr);
    // Both ends of the view must lie inside the input, which a copied bitmap would not satisfy.
    EXPECT_GE(picture->bitmapFile.data(), bytes.data());
    EXPECT_LE(picture->bitmapFile.data() + picture->bitmapFile.size(), bytes.data() + bytes.size());
    EXPECT_EQ(picture->bitmapFile.size(), bitmap.size());
}

// The embedded arrays, the written files and what the sources give now are one set of bytes.
TEST(RoundTrip, EmbeddedDescriptionsAreTheBuiltFilesAndTheSources) {
    namespace fd = forms::descriptions;
    // Entries pair with kFormSources by position, so order and count must be the same in both.
    const std::span<const std::uint8_t> embedded[] = {fd::kFGlavni, fd::kFrm1, fd::kFrm2, fd::kFrm3, fd::kFrmSlike};
    const Bytes logo = committedLogo();
    for (std::size_t i = 0; i < fd::kFormSources.size(); ++i) {
        SCOPED_TRACE(fd::kFormSources[i].name);
        const Bytes fromSource = fmt::writeDescription(fd::kFormSources[i].make(logo));
        EXPECT_TRUE(std::ranges::equal(embedded[i], fromSource));
        EXPECT_EQ(readFile(builtDescription(fd::kFormSources[i].name)), fromSource);
    }
}

}  // namespace
