/*
 * Fixes the exact text a run-time error is shown with. Each test builds a RuntimeError from a
 * status, an object name, an optional interface, a member and a reason, then compares what
 * ErrorReport makes of it. lines() is the common form, and the box and console texts wrap those
 * same lines in different headings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/ErrorReport.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ErrorReport, NamesWhatFailedWhyTheStatusAndTheInterfaceEachOnItsOwnLine) {
    const rt::RuntimeError error(rt::status::kFail, "frm2", rt::Guid::parse("32d66df3-305c-41a5-9aa7-c57a328e2bed"),
                                 rt::member::kShow, "the operation was refused");
    // The interface line has 47 characters and stays whole, so the forty-character limit of the
    // reason is not applied to it.
    EXPECT_EQ(rt::ErrorReport(error).lines(), (Lines{"Show of frm2 failed.", "Reason: the operation was refused",
                                                     "Status: 0x80004005",
                                                     "Interface: 32d66df3-305c-41a5-9aa7-c57a328e2bed"}));
}

TEST(ErrorReport, LeavesOutTheReasonAndTheInterfaceWhereThereAreNone) {
    const rt::RuntimeError error(rt::status::kCannotCreate, "frm1", std::nullopt, rt::member::kCreate, "");
    EXPECT_EQ(rt::ErrorReport(error).lines(), (Lines{"New of frm1 failed.", "Status: 0x800A01AD"}));
}

// A reason from the reader runs to some ninety characters; it is broken at spaces.
TEST(ErrorReport, BreaksALongReasonAtSpacesIntoLinesOfFortyCharactersAtMost) {
    const rt::RuntimeError error(
        rt::status::kInvalidFormat, "FGlavni", std::nullopt, rt::member::kShow,
        "FGlavni: control record 1 (Command4) at offset 174: class byte 2 is not a control class (1, 4 or 24)");
    // The "Reason: " prefix counts towards the limit. The first line stops at 33 characters
    // because " (Command4)" would make it 44, and the second stops at 38 because " is" would make
    // it 41.
    EXPECT_EQ(rt::ErrorReport(error).lines(),
              (Lines{"Show of FGlavni failed.", "Reason: FGlavni: control record 1",
                     "(Command4) at offset 174: class byte 2", "is not a control class (1, 4 or 24)",
                     "Status: 0x800A0141"}));
}

TEST(ErrorReport, KeepsAWordLongerThanALineWholeOnALineOfItsOwn) {
    // With 50 characters the word can fit on no line, so it goes over the limit uncut, and "end"
    // starts a new line after it.
    const std::string word(50, 'x');
    const rt::RuntimeError error(rt::status::kFail, "frm3", std::nullopt, rt::member::kShow, "at " + word + " end");
    EXPECT_EQ(rt::ErrorReport(error).lines(),
              (Lines{"Show of frm3 failed.", "Reason: at", word, "end", "Status: 0x80004005"}));
}

TEST(ErrorReport, ShowsTheSameLinesInTheBoxAndOnStandardError) {
    const rt::RuntimeError error(rt::status::kFail, "Global", std::nullopt, rt::member::kUnload, "refused");
    const rt::ErrorReport report(error);
    // The box text has a blank line under its heading and no newline at the end, while the console
    // text starts with the program's name and ends its last line.
    EXPECT_EQ(report.boxText(), "Run-time error\n\nUnload of Global failed.\nReason: refused\nStatus: 0x80004005");
    EXPECT_EQ(report.consoleText("Lorvane1"),
              "Lorvane1: run-time error\nUnload of Global failed.\nReason: refused\nStatus: 0x80004005\n");
}

}  // namespace
