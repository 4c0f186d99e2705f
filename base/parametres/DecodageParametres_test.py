# Decodes a parameter set's stored bytes with Python's struct, for the tests of the sets:
# argv[1] lists the stored values in order ("?" Boolean byte, "i" Integer, "I" Cardinal,
# "q" Int64, "d" Double or date-time, "s" string as a 32-bit length and UTF-8 bytes,
# a count before a letter repeats it); prints one value per line and fails on leftover bytes.
import re
import struct
import sys

donnees = sys.stdin.buffer.read()
position = 0
formats = ""
for n, l in re.findall(r"(\d*)([?iIqds])", sys.argv[1]):
    formats += l * (int(n) if n else 1)
for f in formats:
    if f == "s":
        (taille,) = struct.unpack_from("<I", donnees, position)
        position += 4
        print(donnees[position:position + taille].decode("utf-8"))
        position += taille
    else:
        (valeur,) = struct.unpack_from("<" + f, donnees, position)
        position += struct.calcsize("<" + f)
        print(repr(valeur) if f == "d" else int(valeur))
if position != len(donnees):
    sys.exit("octets restants : %d" % (len(donnees) - position))
