/*
 * Parses the icon's text form line by line into pictures. A header line opens a picture and sets
 * how many rows must follow; each row then adds its pixels to the picture opened last, until none
 * are left and the next header may come. The first fault throws, so a returned picture has exactly
 * width times height pixels.
 */
#include <sstream>
#include <stdexcept>

#include "IconSource.h"
#include "Palette.h"

namespace make_resources {

namespace {

[[noreturn]] void fail(int lineNumber, const std::string& why) {
    throw std::runtime_error("icon source, line " + std::to_string(lineNumber) + ": " + why);
}

bool isBlankOrComment(const std::string& line) {
    // Counting '\r' as blank lets empty lines pass in a file with Windows line ends.
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// "icon 30001 32x32 1": the resource identifier, the size and the bits a pixel.
IconPicture readImageHeader(const std::string& line, int lineNumber) {
    std::istringstream words(line);
    std::string keyword;
    IconPicture picture;
    char times = 0;
    // Reading a number stops at the 'x', which then lands in times: "32x32" gives 32, 'x', 32. An
    // identifier too large for 16 bits fails the stream and is caught below.
    words >> keyword >> picture.resourceId >> picture.width >> times >> picture.height >> picture.bitCount;
    if (!words || keyword != "icon" || times != 'x') fail(lineNumber, "expected \"icon <id> <width>x<height> <bits>\"");
    if (picture.bitCount != 1 && picture.bitCount != 4) fail(lineNumber, "an icon image has 1 or 4 bits a pixel");
    // 256 is the most that the one-byte sizes of an icon directory can express, as 0.
    if (picture.width <= 0 || picture.width > 256 || picture.height <= 0 || picture.height > 256)
        fail(lineNumber, "an icon image is 1 to 256 pixels a side");
    return picture;
}

void readRow(const std::string& line, int lineNumber, IconPicture& picture) {
    std::string row = line;
    // getline removes only '\n'; a remaining '\r' would count as one pixel too many.
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (static_cast<int>(row.size()) != picture.width)
        fail(lineNumber, "row of " + std::to_string(row.size()) + " pixels in an image " +
                             std::to_string(picture.width) + " wide");
    for (char letter : row) {
        const PaletteLetter* colour = findPaletteLetter(letter);
        if (!colour) fail(lineNumber, std::string("unknown pixel letter '") + letter + "'");
        if (colour->transparent) {
            // Adds a pixel without a value, which is how a picture marks transparency.
            picture.pixels.emplace_back();
            continue;
        }
        const auto index = picture.bitCount == 1 ? colour->monochromeIndex : colour->index16;
        // Reached by 'g', 'l' and 'c' in a 1-bit image, where only black and white have an index.
        if (!index) fail(lineNumber, std::string("'") + letter + "' has no colour at 1 bit a pixel");
        picture.pixels.emplace_back(*index);
    }
}

}  // namespace

std::vector<IconPicture> readIconSource(const std::string& text) {
    std::vector<IconPicture> pictures;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // Rows still owed to the last picture; zero means that the next line with content must be a
    // header.
    int rowsLeft = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (isBlankOrComment(line)) {
            // Blank and comment lines may stand only between images, so one among the rows means
            // that the image was cut short.
            if (rowsLeft > 0) fail(lineNumber, std::to_string(rowsLeft) + " rows missing");
            continue;
        }
        if (rowsLeft == 0) {
            pictures.push_back(readImageHeader(line, lineNumber));
            rowsLeft = pictures.back().height;
            continue;
        }
        readRow(line, lineNumber, pictures.back());
        --rowsLeft;
    }
    // The loop notices missing rows only when another line follows, so the end of the text needs
    // its own check.
    if (rowsLeft > 0) fail(lineNumber, std::to_string(rowsLeft) + " rows missing at the end");
    if (pictures.empty()) fail(lineNumber, "no image");
    return pictures;
}

}  // namespace make_resources
