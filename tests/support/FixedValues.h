#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string_view>

// The values that make this system what it is, written out here once as plain
// literals: identities in their text form, numbers, names, orders and stored
// byte strings. Tests hold the program's own values to these, never to the
// program's constants, so that a slip in any of them fails a test.
namespace fixed {

using Text = std::string_view;

// A short list written in place, as a table row needs it.
template <class T>
class List {
public:
    constexpr List() = default;
    constexpr List(std::initializer_list<T> values) {
        for (const T& value : values) items_[count_++] = value;
    }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + count_; }
    constexpr std::size_t size() const { return count_; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }

private:
    std::array<T, 7> items_{};  // the longest list here: FGlavni's controls and the form itself
    std::size_t count_ = 0;
};

// ---- Identities -----------------------------------------------------------

struct FormIdentities {
    Text form;
    Text object;
    Text formIdentity;
    Text interfaceIdentity;  // the one a status check after Show names
    Text secondObject;
};

// By position in the project.
inline constexpr std::array<FormIdentities, 5> kFormIdentities = {{
    {"frmSlike", "346938a2-1ed9-4e87-943d-ca717f382227", "1081e276-9d7d-478f-b649-115a15ba2f48",
     "aa27fc46-a157-4081-9a2f-2f15be9322e1", "6d16415c-6850-4d31-be51-cc156f1ded09"},
    {"frm3", "1d30d3ec-f59b-468b-907d-236b1975d53f", "fd0247a0-c354-443e-af1c-14957a29f83a",
     "6684cbde-f8cd-48ca-9b61-446dbb588a59", "c3876434-6b59-4a5b-8190-e0edb6e2e927"},
    {"FGlavni", "fad43869-ee0d-4c17-8f59-36e1a2b3a47e", "78f9c671-ef06-4690-acd5-3b292b50185d",
     "bd524433-fc80-400c-a3e1-6dc79e335bc7", "a011bfd6-1918-433c-aa5d-82fe5dbb9db8"},
    {"frm1", "fd0f308d-a148-4dcd-b07d-f6b75faf0171", "f973314f-a091-4a29-b9a3-eda50c2fc73c",
     "16ee007e-13bb-4a22-99ec-be31465c0786", "cc5e78fe-67ec-408f-8c87-0ebbaeab6d54"},
    {"frm2", "ca51f287-832a-4a04-badc-a4cf323f1b96", "ff0fda5c-fd4a-4e33-8536-3a5ae1f3e20d",
     "32d66df3-305c-41a5-9aa7-c57a328e2bed", "3dca22a3-0a7f-4843-9602-a4ef29274830"},
}};

inline constexpr Text kClassLibrary = "fcfb3d2e-a0fa-1068-a738-08002b3371b5";
inline constexpr Text kGlobalObjectClass = "fcfb3d23-a0fa-1068-a738-08002b3371b5";
inline constexpr Text kTypeLibrary = "dc7edd43-3aea-4165-8a9e-163d9a3c8aaf";
inline constexpr Text kObjectList = "86056873-1fee-4cb5-916a-47875a07da95";

// ---- The run time's classes ---------------------------------------------------

struct Property {
    std::uint8_t opcode;
    Text name;
};

struct ClassValues {
    Text name;
    std::uint8_t classByte;
    Text identity;
    std::size_t eventCount;
    List<Property> properties;  // every property a record of the class stores, by opcode
};

// In the order of the descriptor's classes in use.
inline constexpr std::array<ClassValues, 4> kClasses = {{
    {"Image", 24, "33ad4f92-6699-11cf-b70c-00aa0060d393", 13, {{0x02, "Picture"}, {0x03, "Rect"}}},
    {"Form", 13, "33ad4f3a-6699-11cf-b70c-00aa0060d393", 31,
     {{0x01, "Caption"}, {0x19, "nine bytes"}, {0x24, "second text"}, {0x35, "client area"}, {0x46, "StartUpPosition"}}},
    {"Label", 1, "33ad4eda-6699-11cf-b70c-00aa0060d393", 18,
     {{0x01, "Caption"}, {0x05, "Rect"}, {0x12, "tab place"}, {0x25, "Font"}}},
    {"CommandButton", 4, "33ad4ef2-6699-11cf-b70c-00aa0060d393", 17,
     {{0x01, "Caption"}, {0x04, "Rect"}, {0x11, "tab place"}}},
}};

// The bits of the mask of the control classes in use.
inline constexpr std::array<int, 9> kControlClassMaskBits = {1, 4, 12, 13, 14, 15, 20, 21, 24};

// ---- The project descriptor ---------------------------------------------------

struct DescriptorValues {
    Text name = "Lorvane1";
    Text description = "Lorvane1";
    Text executableName = "Lorvane1";
    Text typeLibraryName = "Lorvane1";
    std::uint16_t typeLibraryMajor = 1;
    std::uint16_t typeLibraryMinor = 0;
    std::uint32_t typeLibraryLocale = 0;
    Text typeLibraryDescription = "";
    Text typeLibraryHelpDirectory = "";
    std::uint16_t runtimeBuild = 8176;
    std::uint16_t runtimeRevision = 10;
    std::uint32_t languageId = 0x0409;
    Text helpFile = "";
    std::uint32_t helpContext = 0;
    std::uint32_t threadCount = 1;
    Text startupForm = "FGlavni";
    // The global object's creation record: 2, its class, its interface, 0.
    std::uint32_t globalCreationKind = 2;
    std::uint32_t globalCreationReserved = 0;
};
inline constexpr DescriptorValues kDescriptor{};

// The form itself in its own control list.
inline constexpr std::uint16_t kFormItselfIndex = 65535;

struct ListedControl {
    Text name;
    Text className;
    std::uint16_t index;
};

// A set entry of an event table.
struct BoundEvent {
    Text control;
    std::size_t entry;  // counted from 0 in the class's order of events
};

inline constexpr std::size_t kClickEntry = 0;   // of CommandButton
inline constexpr std::size_t kUnloadEntry = 8;  // of Form

struct FormEntry {
    std::uint16_t position;  // and the number of its slot
    Text name;
    std::size_t descriptionSize;
    std::uint8_t highestControlIndex;
    List<BoundEvent> handlers;  // the record's list of handlers, in order
    List<ListedControl> controls;  // listed order
};

inline constexpr std::array<FormEntry, 5> kForms = {{
    {0, "frmSlike", 143101, 1, {}, {{"Image1", "Image", 1}, {"Form", "Form", 65535}}},
    {1, "frm3", 143296, 3, {{"Form", kUnloadEntry}},
     {{"Label1", "Label", 2}, {"Label2", "Label", 3}, {"Form", "Form", 65535}, {"Image1", "Image", 1}}},
    {2, "FGlavni", 143460, 6,
     {{"Command1", kClickEntry}, {"Command3", kClickEntry}, {"Command4", kClickEntry}},
     {{"Form", "Form", 65535},
      {"Image1", "Image", 6},
      {"Command1", "CommandButton", 3},
      {"Command3", "CommandButton", 2},
      {"Command4", "CommandButton", 1},
      {"Label1", "Label", 5},
      {"Label2", "Label", 4}}},
    {3, "frm1", 143296, 6, {{"Form", kUnloadEntry}},
     {{"Label1", "Label", 5}, {"Label2", "Label", 4}, {"Image1", "Image", 6}, {"Form", "Form", 65535}}},
    {4, "frm2", 143296, 6, {{"Form", kUnloadEntry}},
     {{"Label1", "Label", 5}, {"Label2", "Label", 4}, {"Image1", "Image", 6}, {"Form", "Form", 65535}}},
}};

// ---- A missing optional argument ------------------------------------------------

inline constexpr std::uint16_t kVtError = 10;
inline constexpr std::uint32_t kParamNotFound = 0x80020004;

// ---- The stored form descriptions ---------------------------------------------

inline constexpr std::array<std::uint8_t, 4> kMagic = {0xff, 0xcc, 0x31, 0x00};
inline constexpr std::size_t kHeaderSize = 93;
inline constexpr std::size_t kReservedBytes = 36;  // at offset 53, all zero
inline constexpr std::size_t kRemainingLengthOffset = 89;
inline constexpr Text kFormClass = "33ad4f3a-6699-11cf-b70c-00aa0060d393";
// How the class identity of Form is stored.
inline constexpr std::array<std::uint8_t, 16> kFormClassStored = {0x3a, 0x4f, 0xad, 0x33, 0x99, 0x66, 0xcf, 0x11,
                                                                  0xb7, 0x0c, 0x00, 0xaa, 0x00, 0x60, 0xd3, 0x93};

inline constexpr std::uint8_t kControlsFollow = 0x01;
inline constexpr std::uint8_t kLastControl = 0x02;
inline constexpr std::uint8_t kAnotherControl = 0x03;
inline constexpr std::uint8_t kEnd = 0x04;
inline constexpr std::uint8_t kClosingByte = 0xff;

struct Rect {
    std::int32_t left, top, width, height;
};

struct StoredControl {
    Text name;
    std::uint8_t index;
    Text className;
    std::uint32_t recordSize;
};

struct DescriptionValues {
    Text form;
    std::size_t totalSize;
    std::uint8_t highestControlIndex;
    std::uint32_t remainingLength;
    std::uint32_t formRecordSize;
    Rect clientArea;
    std::uint8_t startUpPosition;  // 2 the centre of the screen, 3 the system's default place
    List<StoredControl> controls;  // stored order
};

inline constexpr std::array<DescriptionValues, 5> kDescriptions = {{
    {"FGlavni", 143460, 6, 143371, 64, {60, 345, 9195, 9435}, 2,
     {{"Command4", 1, "CommandButton", 53},
      {"Command3", 2, "CommandButton", 52},
      {"Command1", 3, "CommandButton", 53},
      {"Label2", 4, "Label", 84},
      {"Label1", 5, "Label", 113},
      {"Image1", 6, "Image", 142940}}},
    {"frm1", 143296, 6, 143207, 61, {60, 345, 9195, 9435}, 2,
     {{"Label2", 4, "Label", 84}, {"Label1", 5, "Label", 113}, {"Image1", 6, "Image", 142940}}},
    {"frm2", 143296, 6, 143207, 61, {60, 345, 9195, 9435}, 2,
     {{"Label2", 4, "Label", 84}, {"Label1", 5, "Label", 113}, {"Image1", 6, "Image", 142940}}},
    {"frm3", 143296, 3, 143207, 61, {60, 345, 9195, 9435}, 2,
     {{"Label2", 3, "Label", 84}, {"Label1", 2, "Label", 113}, {"Image1", 1, "Image", 142940}}},
    {"frmSlike", 143101, 1, 143012, 65, {60, 345, 8985, 5670}, 3, {{"Image1", 1, "Image", 142940}}},
}};

inline constexpr Text kTitle = "Form1";
inline constexpr std::array<std::uint8_t, 9> kNineBytes = {0x01, 0x00, 0x42, 0x00, 0x23, 0xff, 0xff, 0xff, 0xff};

struct ControlValues {
    Text name;
    Text caption;  // empty for the image
    Rect rect;     // on every form but frmSlike
    int tabPlace;  // -1: none
};

inline constexpr std::array<ControlValues, 6> kControls = {{
    {"Command4", "Uradi nesto (Form2)", {2400, 5040, 4455, 495}, 4},
    {"Command3", "Uradi nesto(Form3)", {2400, 6000, 4455, 495}, 3},
    {"Command1", "Uradi nesto (Form1)", {2400, 4080, 4455, 495}, 2},
    {"Label2", "Dobrodosli u nas genijalni program!", {120, 2520, 8895, 735}, 1},
    {"Label1", "Logo neke firme ucitan u svaku formu za vreme dizajna- nema problema sa Unloadom:",
     {240, 1920, 8655, 375}, 0},
    {"Image1", "", {120, 0, 5745, 1860}, -1},
}};
inline constexpr Rect kFrmSlikeImage = {240, 240, 5745, 1860};

struct FontValues {
    std::uint8_t version = 1;
    std::uint16_t charset = 238;
    std::uint8_t styleFlags = 0;
    std::uint16_t weight = 700;
    std::uint32_t sizeTenThousandths = 240000;
    Text name = "Arial";
};
inline constexpr FontValues kLabel2Font{};

inline constexpr std::uint32_t kPictureStreamLength = 142910;
inline constexpr std::array<std::uint8_t, 4> kPictureStreamMagic = {0x6c, 0x74, 0x00, 0x00};
inline constexpr std::uint32_t kPictureFileLength = 142902;
inline constexpr std::uint32_t kImageRecordBytesBesideThePicture = 25;

// The byte strings as stored.
inline constexpr std::array<std::uint8_t, 8> kForm1Text = {0x05, 0x00, 'F', 'o', 'r', 'm', '1', 0x00};

inline constexpr std::array<std::uint8_t, 65> kFrmSlikeFormRecord = {
    0x41, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 'f',  'r',  'm',  'S',  'l',  'i',  'k',  'e',  0x00, 0x0d,
    0x01, 0x05, 0x00, 'F',  'o',  'r',  'm',  '1',  0x00, 0x19, 0x01, 0x00, 0x42, 0x00, 0x23, 0xff, 0xff,
    0xff, 0xff, 0x24, 0x05, 0x00, 'F',  'o',  'r',  'm',  '1',  0x00, 0x35, 60,   0,    0,    0,    0x59,
    0x01, 0,    0,    0x19, 0x23, 0,    0,    0x26, 0x16, 0,    0,    0x46, 0x03, 0xff};

inline constexpr std::array<std::uint8_t, 53> kCommand4Record = {
    0x35, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 'C',  'o',  'm',  'm',  'a',  'n',  'd',  '4',  0x00, 0x04, 0x01,
    0x13, 0x00, 'U',  'r',  'a',  'd',  'i',  ' ',  'n',  'e',  's',  't',  'o',  ' ',  '(',  'F',  'o',  'r',
    'm',  '2',  ')',  0x00, 0x04, 0x60, 0x09, 0xb0, 0x13, 0x67, 0x11, 0xef, 0x01, 0x11, 0x04, 0x00, 0xff};

// Label2's font record with the record's closing byte after it.
inline constexpr std::array<std::uint8_t, 17> kLabel2FontThenClosingByte = {
    0x01, 0xee, 0x00, 0x00, 0xbc, 0x02, 0x80, 0xa9, 0x03, 0x00, 0x05, 'A', 'r', 'i', 'a', 'l', 0xff};

// Names a table row in test listings rather than dumping its bytes.
inline void PrintTo(const FormEntry& entry, std::ostream* out) { *out << entry.name; }
inline void PrintTo(const DescriptionValues& description, std::ostream* out) { *out << description.form; }

}  // namespace fixed
