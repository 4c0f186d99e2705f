#!/usr/bin/env python3
"""Seeds of fuzz_tables_produit: the table's byte, the add-or-modify byte, then one stored
record in the interim stored form's layout (fields in order, little-endian at their natural
size, strings and arrays as a 32-bit count followed by the items)."""
import os
import struct

ICI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "tables_produit")


def chaine(t):
    b = t.encode()
    return struct.pack("<I", len(b)) + b


def u32(*v):
    return b"".join(struct.pack("<I", x) for x in v)


GRAINES = {
    0: u32(0) + chaine("https://exemple.fr") + chaine("Exemple"),  # URL
    # PERIODE: three day sets only, where a new period holds 63
    4: u32(0) + chaine("T1") + u32(1) + struct.pack("<Q", 6) + u32(3) + bytes([254, 0, 126]) + u32(1, 0xB4D0F3, 1),
    9: u32(0, 1, 1, 0, 0) + b"\x01" + struct.pack("<d", 2 / 24) + struct.pack("<Q", 0x7FE),  # DECHARGE, weekly
    14: u32(0) + chaine("") + u32(1) + b"\x01",  # PARTITION, the options partition
    16: u32(0, 1, 1),  # LIENSPARTIE, a resource with itself
    26: u32(0, 1, 1),  # RELATIONRESSOURCEPARTITION
    # DEVOIR: a locked bonus assessment published on its day
    30: u32(0, 1) + struct.pack("<dd", 46000.0, 2.0) + b"\x01\x01" + chaine("Contrôle") + struct.pack("<d", 20.0)
        + b"\x01" + struct.pack("<d", 46000.5) + u32(1) + b"\x00",
    # RELATIONPERIODENOTATIONSERVICENOTATION: a calendar-level relation
    32: u32(0, 1, 0, 1) + b"\x01\x01\x00" + struct.pack("<ddd", 1.0, 1.0, 1.0) + b"\x00\x03",
    # NOTEDELEVE: the empty mark of a former student
    34: u32(0) + struct.pack("<Q", 0xFFF8000000000000) + u32(1) + b"\x01" + u32(1),
    35: u32(0) + b"\x02" + chaine("Compensé") + chaine("Compensated") + b"\x01\x00",  # VALIDATIONECTS
}

if __name__ == "__main__":
    os.makedirs(ICI, exist_ok=True)
    for table, record in GRAINES.items():
        for modifier in (0, 1):
            with open(os.path.join(ICI, "t%02d_%d" % (table, modifier)), "wb") as f:
                f.write(bytes([table, modifier]) + record)
    with open(os.path.join(ICI, "periode_sans_jours"), "wb") as f:
        f.write(bytes([4, 0]) + u32(0) + chaine("T0") + u32(1) + struct.pack("<Q", 2) + u32(0) + u32(1, 0, 1))
