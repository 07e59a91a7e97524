"""Checks the built Lorvane1.exe: its headers, its imports and every byte of its
resources that Windows and the shell read without running it.

usage: check_executable.py EXE ICO [unittest options]"""

import os
import struct
import sys
import unittest

import pefile

from resource_readers import (query_string, read_group_directory, read_icon_image, read_ico_file,
                              read_version_block)

EXE, ICO = None, None

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
UNICODE = 1200
EXPECTED_TREE = [  # type, identifier, language, bytes
    (RT_ICON, 30001, 0, 304),
    (RT_ICON, 30002, 0, 744),
    (RT_ICON, 30003, 0, 296),
    (RT_GROUP_ICON, 1, 0, 48),
    (RT_VERSION, 1, 1033, 540),
]
EXPECTED_GROUP = [  # width, height, colour count, reserved, planes, bit count, bytes, identifier
    (32, 32, 2, 0, 1, 1, 304, 30001),
    (32, 32, 16, 0, 1, 4, 744, 30002),
    (16, 16, 16, 0, 1, 4, 296, 30003),
]
EXPECTED_IMAGE_HEADERS = {  # biWidth, biHeight, biPlanes, biBitCount, biCompression, biSizeImage
    30001: (32, 64, 1, 1, 0, 256),
    30002: (32, 64, 1, 4, 0, 640),
    30003: (16, 32, 1, 4, 0, 192),
}
# Windows' 4-bit order: black, six dark colours, grey, light grey, six bright colours, white (RGB).
PALETTE_16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
              (128, 128, 128), (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
              (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, GREY, LIGHT_GREY, CYAN, WHITE = 0, 7, 8, 14, 15
SYSTEM_DLLS = {'kernel32.dll', 'user32.dll', 'gdi32.dll', 'msvcrt.dll', 'advapi32.dll', 'shell32.dll',
               'comctl32.dll', 'ole32.dll'}

EXPECTED_VERSION_BLOCKS = [  # path of keys, wLength, wValueLength, wType
    (('VS_VERSION_INFO',), 540, 52, 0),
    (('VS_VERSION_INFO', 'VarFileInfo'), 68, 0, 0),
    (('VS_VERSION_INFO', 'VarFileInfo', 'Translation'), 36, 4, 0),
    (('VS_VERSION_INFO', 'StringFileInfo'), 380, 0, 1),
    (('VS_VERSION_INFO', 'StringFileInfo', '040904B0'), 344, 0, 1),
]
EXPECTED_STRINGS = [  # key, value, wLength, wValueLength
    ('CompanyName', 'KELVOR Soft', 56, 24),
    ('ProductName', 'Lorvane1', 52, 18),
    ('FileVersion', '1.00', 44, 10),
    ('ProductVersion', '1.00', 48, 10),
    ('InternalName', 'Lorvane1', 52, 18),
    ('OriginalFilename', 'Lorvane1.exe', 68, 26),
]
EXPECTED_FIXED_INFO = [  # the 13 words of VS_FIXEDFILEINFO as stored
    0xFEEF04BD, 0x00010000, 0x00010000, 0, 0x00010000, 0, 0, 0, 4, 1, 0, 0, 0]


class Executable:
    """The file read once for all tests."""

    def __init__(self, path):
        self.pe = pefile.PE(path)
        self.resources = []  # (type, identifier, language, data entry, bytes, named)
        for type_entry in self.pe.DIRECTORY_ENTRY_RESOURCE.entries:
            for name_entry in type_entry.directory.entries:
                for lang_entry in name_entry.directory.entries:
                    entry = lang_entry.data.struct
                    data = self.pe.get_data(entry.OffsetToData, entry.Size)
                    named = any(e.name is not None for e in (type_entry, name_entry, lang_entry))
                    self.resources.append((type_entry.id, name_entry.id, lang_entry.id, entry, data, named))

    def resource(self, type_id, identifier):
        return next(r[4] for r in self.resources if r[0] == type_id and r[1] == identifier)


_exe = None


def exe():
    global _exe
    if _exe is None:
        _exe = Executable(EXE)
    return _exe


class HeaderTest(unittest.TestCase):
    def test_the_build_names_the_file_lorvane1_exe(self):
        self.assertEqual(os.path.basename(EXE), 'Lorvane1.exe')
        self.assertFalse(os.path.islink(EXE), 'Lorvane1.exe is a link to another name')

    def test_is_a_32_bit_x86_program_of_the_graphical_subsystem(self):
        header = exe().pe.FILE_HEADER
        optional = exe().pe.OPTIONAL_HEADER
        self.assertEqual(header.Machine, pefile.MACHINE_TYPE['IMAGE_FILE_MACHINE_I386'])
        self.assertTrue(header.Characteristics & pefile.IMAGE_CHARACTERISTICS['IMAGE_FILE_EXECUTABLE_IMAGE'])
        self.assertFalse(header.Characteristics & pefile.IMAGE_CHARACTERISTICS['IMAGE_FILE_DLL'])
        self.assertEqual(optional.Magic, pefile.OPTIONAL_HEADER_MAGIC_PE)
        self.assertEqual(optional.Subsystem, pefile.SUBSYSTEM_TYPE['IMAGE_SUBSYSTEM_WINDOWS_GUI'])

    def test_subsystem_version_is_4_0_and_image_version_1_0(self):
        optional = exe().pe.OPTIONAL_HEADER
        self.assertEqual((optional.MajorSubsystemVersion, optional.MinorSubsystemVersion), (4, 0))
        self.assertEqual((optional.MajorImageVersion, optional.MinorImageVersion), (1, 0))

    def test_keeps_aslr_and_nx_with_the_relocations_aslr_needs(self):
        flags = exe().pe.OPTIONAL_HEADER.DllCharacteristics
        self.assertTrue(flags & pefile.DLL_CHARACTERISTICS['IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE'])
        self.assertTrue(flags & pefile.DLL_CHARACTERISTICS['IMAGE_DLLCHARACTERISTICS_NX_COMPAT'])
        relocations = exe().pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY['IMAGE_DIRECTORY_ENTRY_BASERELOC']]
        self.assertGreater(relocations.Size, 0)

    def test_carries_no_time_stamp(self):
        self.assertEqual(exe().pe.FILE_HEADER.TimeDateStamp, 0)

    def test_is_stripped_of_symbols_and_debug_sections(self):
        header = exe().pe.FILE_HEADER
        self.assertEqual((header.PointerToSymbolTable, header.NumberOfSymbols), (0, 0), 'a COFF symbol table')
        stripped = ('IMAGE_FILE_DEBUG_STRIPPED', 'IMAGE_FILE_LOCAL_SYMS_STRIPPED', 'IMAGE_FILE_LINE_NUMS_STRIPPED')
        for flag in stripped:
            self.assertTrue(header.Characteristics & pefile.IMAGE_CHARACTERISTICS[flag], f'{flag} is not set')
        names = [section.Name.rstrip(b'\0').decode('ascii', 'replace') for section in exe().pe.sections]
        # A section with a long name, such as .debug_info, is named "/4" and the like: an
        # offset into the strings of the symbol table.
        self.assertEqual([name for name in names if name.startswith(('.debug', '/'))], [], f'sections {names}')
        debug = exe().pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY['IMAGE_DIRECTORY_ENTRY_DEBUG']]
        self.assertEqual(debug.Size, 0, 'a debug directory')

    def test_imports_only_system_dlls(self):
        dlls = {entry.dll.decode('ascii').lower() for entry in exe().pe.DIRECTORY_ENTRY_IMPORT}
        self.assertIn('user32.dll', dlls)
        self.assertLessEqual(dlls, SYSTEM_DLLS)
        self.assertFalse(hasattr(exe().pe, 'DIRECTORY_ENTRY_DELAY_IMPORT'))


class ResourceTreeTest(unittest.TestCase):
    def test_holds_exactly_the_five_entries_with_numeric_ids_in_ascending_type_order(self):
        found = [(r[0], r[1], r[2], len(r[4])) for r in exe().resources]
        self.assertEqual(found, EXPECTED_TREE)
        self.assertFalse(any(r[5] for r in exe().resources), 'a named entry')

    def test_every_data_entry_records_code_page_1200(self):
        for type_id, identifier, _, entry, _, _ in exe().resources:
            with self.subTest(type=type_id, identifier=identifier):
                self.assertEqual(entry.CodePage, UNICODE)


class IconTest(unittest.TestCase):
    def group(self):
        return read_group_directory(exe().resource(RT_GROUP_ICON, 1))

    def images(self):
        return {i: read_icon_image(exe().resource(RT_ICON, i)) for i in EXPECTED_IMAGE_HEADERS}

    def test_group_directory_lists_the_three_images(self):
        head, entries = self.group()
        self.assertEqual(head, (0, 1, 3))
        self.assertEqual([tuple(e.values()) for e in entries], EXPECTED_GROUP)

    def test_image_headers(self):
        for identifier, image in self.images().items():
            with self.subTest(identifier=identifier):
                h = image.header
                self.assertEqual(h['biSize'], 40)
                self.assertEqual((h['biWidth'], h['biHeight'], h['biPlanes'], h['biBitCount'], h['biCompression'],
                                  h['biSizeImage']), EXPECTED_IMAGE_HEADERS[identifier])
                self.assertEqual((h['biXPelsPerMeter'], h['biYPelsPerMeter'], h['biClrUsed'],
                                  h['biClrImportant']), (0, 0, 0, 0))

    def test_palettes(self):
        for identifier, image in self.images().items():
            with self.subTest(identifier=identifier):
                expected = [(0, 0, 0), (255, 255, 255)] if image.header['biBitCount'] == 1 else PALETTE_16
                self.assertEqual(image.palette, [(b, g, r, 0) for r, g, b in expected])

    def test_masked_pixels_are_transparent_in_4_bit_and_inverting_in_1_bit(self):
        for identifier, image in self.images().items():
            with self.subTest(identifier=identifier):
                under_mask = 1 if image.header['biBitCount'] == 1 else 0
                for y in range(image.height):
                    for x in range(image.width):
                        if image.mask[y][x]:
                            self.assertEqual(image.colours[y][x], under_mask, f'pixel {x},{y}')

    def test_4_bit_images_use_black_grey_light_grey_cyan_and_white(self):
        for identifier in (30002, 30003):
            image = self.images()[identifier]
            with self.subTest(identifier=identifier):
                used = {image.colours[y][x] for y in range(image.height) for x in range(image.width)
                        if not image.mask[y][x]}
                self.assertEqual(used, {BLACK, GREY, LIGHT_GREY, CYAN, WHITE})

    def test_32_pixel_window_spans_columns_5_to_22_rows_6_to_26_and_its_shadow_reaches_28(self):
        for identifier in (30001, 30002):
            image = self.images()[identifier]
            with self.subTest(identifier=identifier):
                opaque = opaque_pixels(image)
                self.assertEqual(bounds(opaque), (5, 28, 6, 26))
                if identifier == 30002:
                    window = {(x, y) for x, y in opaque if image.colours[y][x] != GREY}
                    shadow = opaque - window
                    self.assertEqual(bounds(window), (5, 22, 6, 26))
                    self.assertEqual(max(x for x, _ in shadow), 28)
                    self.assertGreater(min(x for x, _ in shadow), 22, 'the shadow stands beside the window')
                    self.assertGreater(min(y for _, y in shadow), 6 + (26 - 6) // 2, 'beside its lower half')

    def test_window_edges_fall_in_steps_from_left_to_right(self):
        for identifier in (30002, 30003):
            image = self.images()[identifier]
            with self.subTest(identifier=identifier):
                columns = window_columns(image)
                tops = [min(ys) for ys in columns.values()]
                bottoms = [max(ys) for ys in columns.values()]
                for edge in (tops, bottoms):
                    self.assertEqual(edge, sorted(edge), 'an edge rises')
                    self.assertGreater(edge[-1], edge[0])
                    self.assertTrue(any(a == b for a, b in zip(edge, edge[1:])), 'a slope without steps')

    def test_window_is_outlined_with_title_bar_line_and_white_body_from_the_top(self):
        for identifier in (30002, 30003):
            image = self.images()[identifier]
            with self.subTest(identifier=identifier):
                columns = window_columns(image)
                inner = list(columns)[1:-1]
                for x in (list(columns)[0], list(columns)[-1]):
                    self.assertEqual({image.colours[y][x] for y in columns[x]}, {BLACK}, f'side at column {x}')
                for x in inner:
                    ys = sorted(columns[x])
                    self.assertEqual(ys, list(range(ys[0], ys[-1] + 1)), f'a hole in column {x}')
                    run = collapse(image.colours[y][x] for y in ys)
                    self.assertEqual(run, [BLACK, CYAN, LIGHT_GREY, WHITE, BLACK], f'column {x}')

    def test_1_bit_image_is_black_and_white_with_a_black_shadow(self):
        image = self.images()[30001]
        opaque = opaque_pixels(image)
        shadow = {(x, y) for x, y in opaque if x > 22}
        self.assertTrue(shadow)
        self.assertEqual({image.colours[y][x] for x, y in shadow}, {0})
        self.assertEqual({image.colours[y][x] for x, y in opaque}, {0, 1})

    def test_committed_icon_file_holds_the_executables_images(self):
        with open(ICO, 'rb') as f:
            head, entries, images = read_ico_file(f.read())
        _, group = self.group()
        self.assertEqual(head, (0, 1, 3))
        for entry, group_entry, image in zip(entries, group, images):
            with self.subTest(identifier=group_entry['identifier']):
                self.assertEqual({k: entry[k] for k in GROUP_KEYS}, {k: group_entry[k] for k in GROUP_KEYS})
                self.assertEqual(image, exe().resource(RT_ICON, group_entry['identifier']))


GROUP_KEYS = ('width', 'height', 'colour_count', 'reserved', 'planes', 'bit_count', 'bytes')


def opaque_pixels(image):
    return {(x, y) for y in range(image.height) for x in range(image.width) if not image.mask[y][x]}


def bounds(pixels):
    xs = [x for x, _ in pixels]
    ys = [y for _, y in pixels]
    return min(xs), max(xs), min(ys), max(ys)


def window_columns(image):
    """Each column of the window (the opaque pixels not grey) and its rows, left to right."""
    columns = {}
    for x, y in sorted(opaque_pixels(image)):
        if image.colours[y][x] != GREY:
            columns.setdefault(x, []).append(y)
    return columns


def collapse(values):
    run = []
    for v in values:
        if not run or run[-1] != v:
            run.append(v)
    return run


class VersionTest(unittest.TestCase):
    def root(self):
        return read_version_block(exe().resource(RT_VERSION, 1))

    def block(self, path):
        block = self.root()
        self.assertEqual(block.key, path[0])
        for key in path[1:]:
            block = block.child(key)
            self.assertIsNotNone(block, '/'.join(path))
        return block

    def test_blocks_and_their_stored_lengths(self):
        for path, length, value_length, kind in EXPECTED_VERSION_BLOCKS:
            with self.subTest(block=path[-1]):
                block = self.block(path)
                self.assertEqual((block.length, block.value_length, block.type), (length, value_length, kind))

    def test_var_file_info_stands_ahead_of_string_file_info(self):
        self.assertEqual([c.key for c in self.root().children], ['VarFileInfo', 'StringFileInfo'])

    def test_every_block_and_value_begins_on_4_bytes(self):
        def walk(block):
            yield block
            for child in block.children:
                yield from walk(child)
        for block in walk(self.root()):
            with self.subTest(block=block.key):
                self.assertEqual(block.offset % 4, 0)
                self.assertEqual(block.value_offset % 4, 0)
                self.assertEqual(block.length % 4, 0, 'the length counts the padding that ends the block')
                self.assertEqual(sum(c.length for c in block.children),
                                 block.offset + block.length - first_child_offset(block) if block.children else 0)

    def test_fixed_file_information(self):
        self.assertEqual(list(struct.unpack('<13I', self.root().value)), EXPECTED_FIXED_INFO)

    def test_string_table_holds_the_six_strings_in_order(self):
        table = self.block(EXPECTED_VERSION_BLOCKS[-1][0])
        found = [(c.key, c.value.decode('utf-16-le'), c.length, c.value_length, c.type) for c in table.children]
        self.assertEqual(found, [(k, v + '\0', n, vn, 1) for k, v, n, vn in EXPECTED_STRINGS])

    def test_first_translation_names_the_table_that_holds_the_strings(self):
        translation = self.block(EXPECTED_VERSION_BLOCKS[2][0]).value
        language, code_page = struct.unpack_from('<HH', translation, 0)
        table = f'{language:04X}{code_page:04X}'
        self.assertEqual(table, '040904B0')
        for key, value, _, _ in EXPECTED_STRINGS:
            self.assertEqual(query_string(self.root(), table, key), value)

    def test_no_other_string_is_found(self):
        for key in ('FileDescription', 'LegalCopyright', 'Comments', 'PrivateBuild', 'SpecialBuild'):
            self.assertIsNone(query_string(self.root(), '040904B0', key))

    def test_pefile_reads_the_same_version_information(self):
        pe = exe().pe
        fixed = pe.VS_FIXEDFILEINFO[0]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS, fixed.FileFlagsMask, fixed.FileFlags,
                          fixed.FileOS, fixed.FileType), (0x10000, 0, 0, 0, 4, 1))
        tables = [t for info in pe.FileInfo for e in info for t in getattr(e, 'StringTable', [])]
        self.assertEqual([t.LangID for t in tables], [b'040904B0'])
        self.assertEqual({k.decode(): v.decode() for k, v in tables[0].entries.items()},
                         {k: v for k, v, _, _ in EXPECTED_STRINGS})


def first_child_offset(block):
    return block.children[0].offset


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    EXE, ICO = sys.argv[1], sys.argv[2]
    if not os.path.isfile(EXE):
        sys.exit(f'{EXE} is missing: build the tree that cross-builds it first (cmake --build)')
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
