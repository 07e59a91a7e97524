"""Checks where the linker put a built program's own code: between the symbols
that mark the start and the stop of the section owncode stand the six event
handlers, and the steps they share, all of them functions of the handler
modules and nothing else of the program; and no function of the handler
modules stands outside. Works on the ELF program and on Lorvane1.exe alike.

usage: check_own_code.py NM PROGRAM [SHIPPED]   (NM: nm, or i686-w64-mingw32-nm)

SHIPPED: the program as shipped, linked from the same objects as PROGRAM but
stripped of the symbol table that the check reads; its code must be PROGRAM's,
byte for byte, for the check to hold for it."""

import re
import subprocess
import sys

HANDLERS = [
    'forms::FGlavni::Command1_Click(rt::Form&)',
    'forms::FGlavni::Command3_Click(rt::Form&)',
    'forms::FGlavni::Command4_Click(rt::Form&)',
    'forms::frm1::Form_Unload(rt::Form&, short&)',
    'forms::frm2::Form_Unload(rt::Form&, short&)',
    'forms::frm3::Form_Unload(rt::Form&, short&)',
]
SECTION = 'owncode'
LINE = re.compile(r'^([0-9a-fA-F]+) (\w) (.+)$')


def is_handler_module_code(name):
    # The form descriptions' sources live under forms::descriptions; they are not handlers.
    return name.startswith('forms::') and not name.startswith('forms::descriptions::')


def code_of(objcopy, program):
    """The bytes of the program's .text section."""
    done = subprocess.run([objcopy, '-O', 'binary', '--only-section=.text', program, '/dev/stdout'],
                          check=True, capture_output=True)
    return done.stdout


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    nm, program = sys.argv[1:3]
    if len(sys.argv) == 4:
        objcopy = nm[:-len('nm')] + 'objcopy'
        if code_of(objcopy, program) != code_of(objcopy, sys.argv[3]):
            sys.exit(f'FAILED: the code of {sys.argv[3]} is not the code of {program}')
    listing = subprocess.run([nm, '-C', '--defined-only', program], check=True, capture_output=True, text=True).stdout
    symbols = []
    for line in listing.splitlines():
        match = LINE.match(line)
        if match:
            symbols.append((int(match.group(1), 16), match.group(2), match.group(3)))
    bounds = {}
    for address, _, name in symbols:
        for mark in ('start', 'stop'):
            if re.fullmatch(rf'_*{mark}_{SECTION}', name):
                bounds[mark] = address
    if set(bounds) != {'start', 'stop'}:
        sys.exit(f'FAILED: {program} has no symbols __start_{SECTION} and __stop_{SECTION} '
                 f'(found {sorted(bounds)}); is its symbol table stripped?')
    start, stop = bounds['start'], bounds['stop']
    failures = []
    inside = set()
    for address, kind, name in symbols:
        if kind.lower() != 't' or name == SECTION or re.fullmatch(rf'_*(start|stop)_{SECTION}', name):
            continue
        within = start <= address < stop
        if within:
            inside.add(name)
            if not is_handler_module_code(name):
                failures.append(f'{name} at {address:#x} stands in the own code')
        elif is_handler_module_code(name):
            failures.append(f'{name} at {address:#x} stands outside the own code [{start:#x}, {stop:#x})')
    for handler in HANDLERS:
        if handler not in inside:
            failures.append(f'the handler {handler} is not in the own code')
    if failures:
        print('FAILED:\n  ' + '\n  '.join(failures), file=sys.stderr)
        return 1
    print(f'own code [{start:#x}, {stop:#x}): ' + '; '.join(sorted(inside)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
