#!/usr/bin/env python3
"""Builds the damaged test data files of this folder from the tensile files in ../golden.

Each file carries one kind of damage found in the field; tests/files/DamagedFixturesTest.cpp
loads them. Run from this folder; the files are committed, so this is only needed to change
them.
"""
import struct

golden = open("../golden/tensile.set", "rb").read()
golden_bin = open("../golden/tensile.bin", "rb").read()
golden_setx = open("../golden/tensile.setx", "rb").read().decode("utf-8")

N = struct.unpack_from("<i", golden, 8)[0]
BLOCK = golden[8:]
RECORDS = 4 + 40 * N               # offset of the sample record inside a block
MATERIAL, COLOR = 40, 169          # in the sample record
SETTINGS = 325                     # offset of the settings record after the sample record
NOTES, PARTNO = 184, 457           # in the settings record


def with_name(block, name):
    b = bytearray(block)
    at = RECORDS + SETTINGS + PARTNO
    b[at:at + 129] = bytes([len(name)]) + name + bytes(128 - len(name))
    return bytes(b)


def write(name, data):
    open(name, "wb").write(data)


first = with_name(BLOCK, b"Zx1")
second = with_name(BLOCK, b"Zx2")
two = b"\x03Z-4" + struct.pack("<i", 2) + first + second
write("two-curves.set", two)

# One byte lost inside the forces of curve 1, then inside the positions of curve 2.
write("byte-lost-in-first-curve.set", two[:8 + 4 + 9] + two[8 + 4 + 10:])
second_at = 8 + len(first)
write("byte-lost-in-second-curve.set", two[:second_at + 4 + 8 * N + 3] + two[second_at + 4 + 8 * N + 4:])
# A byte added inside the forces of curve 2 (the last): its block now ends one byte early.
write("byte-added-in-last-curve.set", two[:second_at + 12] + b"\x55" + two[second_at + 12:])

# .bin: a byte added inside the points; a point count one short of the points stored.
write("byte-added.bin", golden_bin[:4 + 4 + 17] + b"\x00" + golden_bin[4 + 4 + 17:])
write("count-one-short.bin", golden_bin[:4] + struct.pack("<i", N - 1) + golden_bin[8:])

# The older .bin: N, positions, forces, a text block of 354 bytes and one of 344.
def older_bin(notes_length=None):
    positions = [0.0, 0.1, 0.2, 0.3]
    forces = [0.0, 10.0, 20.0, 15.0]
    b = b"\x03ZP4" + struct.pack("<i", 4)
    b += b"".join(struct.pack("<d", v) for v in positions)
    b += b"".join(struct.pack("<d", v) for v in forces)
    text = bytearray(354)
    text[0:5] = b"\x04PN-4"
    text[21:26] = b"\x04note"
    if notes_length is not None:
        text[21] = notes_length
    text[282:285] = b"\x0250"
    return b + bytes(text) + bytes(344)


ob = older_bin()
write("older.bin", ob)
write("byte-added-older.bin", ob[:8 + 11] + b"\x00" + ob[8 + 11:])
write("notes-past-slot-older.bin", older_bin(255))

# Texts whose length byte runs past the slot.
b = bytearray(two)
b[8 + RECORDS + SETTINGS + PARTNO] = 200
write("name-past-slot.set", bytes(b))
b = bytearray(golden_bin)
b[4 + RECORDS + MATERIAL] = 129
write("material-past-slot.bin", bytes(b))
b = bytearray(golden_bin)
b[4 + RECORDS + SETTINGS + PARTNO] = 255
write("name-past-slot.bin", bytes(b))
# A colour text "16711" followed by NULs within its length.
b = bytearray(two)
at = 8 + RECORDS + COLOR
b[at:at + 9] = b"\x0816711\x00\x00\x00"
write("colour-with-nul.set", bytes(b))

# .setx: two curves, then damage to the declaration, the encoding and the Project's children.
start = golden_setx.index("    <Series")
end = golden_setx.index("  </Project>")
series = golden_setx[start:end]
two_setx = golden_setx[:start] + series + series.replace('name="Prüfling 7(1)"', 'name="Second"') + golden_setx[end:]
write("two-curves.setx", two_setx.encode("utf-8"))
write("garbled-declaration.setx", two_setx.replace('version="1.0"', 'versio="1.0"', 1).encode("utf-8"))
write("utf16-declared-utf8.setx", b"\xff\xfe" + two_setx.encode("utf-16-le"))
write("utf8-bom-declared-utf16.setx",
      b"\xef\xbb\xbf" + two_setx.replace('encoding="UTF-8"', 'encoding="UTF-16"', 1).encode("utf-8"))
utf16 = two_setx.replace('encoding="UTF-8"', 'encoding="UTF-16"', 1)
write("utf16-odd-final-byte.setx", b"\xff\xfe" + utf16.encode("utf-16-le") + b"\x0a")
write("element-not-a-series.setx",
      two_setx.replace("  </Project>", "    <a/>\n  </Project>", 1).encode("utf-8"))
second_start = two_setx.index("    <Series", start + 1)
second_tag_end = two_setx.index(">", second_start) + 1
write("series-start-tag-dropped.setx",
      (two_setx[:second_start] + two_setx[second_tag_end:]).encode("utf-8"))

# Two bare curves as a test leaves them: a name, a colour, no other text, points
# (100, 1, 0, 0, 0.5); then one byte lost inside the forces of curve 1.
def bare_block(name, colour):
    n = 3
    b = struct.pack("<i", n)
    for column in ([100.0, 150.0, 200.0], [1.0, 1.5, 2.0], [0.0, 0.02, 0.04], [0.0, 0.0, 0.0],
                   [0.5, 0.75, 1.0]):
        b += b"".join(struct.pack("<d", v) for v in column)
    sample = bytearray(304)
    sample[COLOR:COLOR + 1 + len(colour)] = bytes([len(colour)]) + colour
    settings = bytearray(976)
    settings[PARTNO:PARTNO + 1 + len(name)] = bytes([len(name)]) + name
    return b + bytes(sample) + bytes(21) + bytes(settings)


bare = b"\x03Z-4" + struct.pack("<i", 2) + bare_block(b"Zx1", b"255") + bare_block(b"Zx2", b"65280")
write("bare-two-curves.set", bare)
write("bare-byte-lost-in-first-curve.set", bare[:8 + 4 + 8 + 3] + bare[8 + 4 + 8 + 4:])
