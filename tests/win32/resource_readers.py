"""Readers for the resource formats of a Windows executable, written apart from
the build's own writers so the tests judge its output independently."""

import struct
from dataclasses import dataclass, field


@dataclass
class IconImage:
    width: int
    height: int
    header: dict
    palette: list          # (blue, green, red, fourth) each
    colours: list          # rows from the top, palette indexes
    mask: list             # rows from the top, AND-mask bits


def read_icon_image(data: bytes) -> IconImage:
    """An icon image: BITMAPINFOHEADER, palette, colour rows and mask rows, bottom row first."""
    names = ('biSize', 'biWidth', 'biHeight', 'biPlanes', 'biBitCount', 'biCompression', 'biSizeImage',
             'biXPelsPerMeter', 'biYPelsPerMeter', 'biClrUsed', 'biClrImportant')
    header = dict(zip(names, struct.unpack_from('<IiiHHIIiiII', data, 0)))
    width, height, bits = header['biWidth'], header['biHeight'] // 2, header['biBitCount']
    offset = header['biSize']
    palette = [tuple(data[offset + 4 * i:offset + 4 * i + 4]) for i in range(1 << bits)]
    offset += 4 * len(palette)

    def rows(bit_count, start):
        stride = (width * bit_count + 31) // 32 * 4
        result = []
        for y in range(height):
            row = data[start + y * stride:start + (y + 1) * stride]
            values = []
            for x in range(width):
                bit = x * bit_count
                byte = row[bit // 8]
                values.append(byte >> (8 - bit_count - bit % 8) & ((1 << bit_count) - 1))
            result.append(values)
        result.reverse()
        return result, start + height * stride

    colours, offset = rows(bits, offset)
    mask, offset = rows(1, offset)
    if offset != len(data):
        raise ValueError(f'icon image of {len(data)} bytes ends at {offset}')
    return IconImage(width, height, header, palette, colours, mask)


GROUP_ENTRY_FIELDS = ('width', 'height', 'colour_count', 'reserved', 'planes', 'bit_count', 'bytes', 'identifier')


def read_group_directory(data: bytes):
    """GRPICONDIR: (reserved, type, count) and its entries as dicts."""
    head = struct.unpack_from('<HHH', data, 0)
    entries = [dict(zip(GROUP_ENTRY_FIELDS, struct.unpack_from('<BBBBHHIH', data, 6 + 14 * i)))
               for i in range(head[2])]
    if 6 + 14 * head[2] != len(data):
        raise ValueError('group directory length does not match its count')
    return head, entries


def read_ico_file(data: bytes):
    """An .ico file: its header, its entries, and each entry's image bytes."""
    head = struct.unpack_from('<HHH', data, 0)
    fields = GROUP_ENTRY_FIELDS[:-1] + ('offset',)
    entries = [dict(zip(fields, struct.unpack_from('<BBBBHHII', data, 6 + 16 * i))) for i in range(head[2])]
    images = [data[e['offset']:e['offset'] + e['bytes']] for e in entries]
    return head, entries, images


@dataclass
class VersionBlock:
    offset: int
    length: int
    value_length: int
    type: int
    key: str
    value_offset: int
    value: bytes
    children: list = field(default_factory=list)

    def child(self, key):
        return next((c for c in self.children if c.key == key), None)


def _align4(n):
    return (n + 3) & ~3


def read_version_block(data: bytes, offset: int = 0) -> VersionBlock:
    """One block of VS_VERSIONINFO and its children, as Windows' version functions walk them.
    A text value's length counts bytes here, as this executable stores it."""
    length, value_length, kind = struct.unpack_from('<HHH', data, offset)
    if offset + length > len(data) or length < 6:
        raise ValueError(f'block at {offset}: length {length} runs past the end ({len(data)} bytes)')
    end_key = offset + 6
    while data[end_key:end_key + 2] != b'\0\0':
        end_key += 2
    key = data[offset + 6:end_key].decode('utf-16-le')
    value_offset = _align4(end_key + 2)
    value = data[value_offset:value_offset + value_length]
    block = VersionBlock(offset, length, value_length, kind, key, value_offset, value)
    child = _align4(value_offset + value_length)
    while child < offset + length:
        block.children.append(read_version_block(data, child))
        child = _align4(child + block.children[-1].length)
    return block


def query_string(root: VersionBlock, table: str, key: str):
    """VerQueryValue of \\StringFileInfo\\<table>\\<key>: the text, or None."""
    strings = root.child('StringFileInfo')
    table_block = strings.child(table) if strings else None
    entry = table_block.child(key) if table_block else None
    return entry.value.decode('utf-16-le').rstrip('\0') if entry else None
