// make-resources: the build step that makes the executable's resources.
//
//   make-resources icons SOURCE OUT_DIR
//       draws the icon images of the text SOURCE; writes OUT_DIR/Lorvane1.ico,
//       OUT_DIR/icon-group.bin (the group directory) and OUT_DIR/icon-<id>.bin
//   make-resources version OUT
//       writes the version resource
//   make-resources code-page CODE_PAGE IN_OBJECT OUT_OBJECT
//       copies a resource object, giving every data entry CODE_PAGE
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "Files.h"
#include "IconGroup.h"
#include "IconImage.h"
#include "IconSource.h"
#include "ProductVersion.h"
#include "ResourceCodePage.h"
#include "VersionResource.h"

namespace fs = std::filesystem;
using namespace make_resources;

namespace {

void makeIcons(const fs::path& source, const fs::path& outDir) {
    const std::vector<IconPicture> pictures = readIconSource(readText(source));
    std::vector<EncodedIcon> icons;
    for (const IconPicture& picture : pictures) icons.push_back({&picture, encodeIconImage(picture)});
    for (const EncodedIcon& icon : icons)
        writeBytes(outDir / ("icon-" + std::to_string(icon.picture->resourceId) + ".bin"), icon.image);
    writeBytes(outDir / "icon-group.bin", encodeGroupDirectory(icons));
    writeBytes(outDir / "Lorvane1.ico", encodeIconFile(icons));
}

void setCodePage(const std::string& codePage, const fs::path& in, const fs::path& out) {
    std::vector<std::uint8_t> object = readBytes(in);
    setResourceCodePages(object, static_cast<std::uint32_t>(std::stoul(codePage)));
    writeBytes(out, object);
}

int usage() {
    std::fputs(
        "usage: make-resources icons SOURCE OUT_DIR\n"
        "       make-resources version OUT\n"
        "       make-resources code-page CODE_PAGE IN_OBJECT OUT_OBJECT\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "icons") {
            makeIcons(args[1], args[2]);
        } else if (args.size() == 2 && args[0] == "version") {
            writeBytes(args[1], encodeVersionResource(productVersion()));
        } else if (args.size() == 4 && args[0] == "code-page") {
            setCodePage(args[1], args[2], args[3]);
        } else {
            return usage();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-resources: %s\n", error.what());
        return 1;
    }
    return 0;
}
