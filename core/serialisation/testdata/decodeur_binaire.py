#!/usr/bin/env python3
"""Independent reader of the binary form: decodes the fixture written by the tests
(every primitive, a result tree, an exception) with struct and uuid, and prints one
value per line for the test to compare."""
import struct
import sys
import uuid


class Lecteur:
    def __init__(self, octets):
        self.o, self.p = octets, 0

    def brut(self, fmt):
        taille = struct.calcsize(fmt)
        (v,) = struct.unpack_from("<" + fmt, self.o, self.p)
        self.p += taille
        return v

    def chaine(self):
        n = self.brut("i")
        v = self.o[self.p:self.p + n].decode("utf-8", errors="strict")
        self.p += n
        return v

    def guid(self):
        v = uuid.UUID(bytes_le=self.o[self.p:self.p + 16])
        self.p += 16
        return "{" + str(v).upper() + "}"

    def resultat(self, indent=""):
        classe = self.chaine()
        if classe == "NIL":
            return [indent + "NIL"]
        lignes = []
        n = self.brut("i")
        enfants = []
        for _ in range(max(n, 0)):
            enfants += self.resultat(indent + "  ")
        message = self.chaine() if classe in ("TERREUR", "TERREURANNULATION") else ""
        return [f"{indent}{classe} {message}"] + enfants


def resultat_seul(octets, formats):
    """One serialised result: its tree, then the fields its class adds (struct letters)."""
    l = Lecteur(octets)
    print("\n".join(l.resultat()))
    for f in formats:
        print(l.brut(f))
    print("fin" if l.p == len(l.o) else f"reste {len(l.o) - l.p}")


def main():
    if sys.argv[1] == "--resultat":
        resultat_seul(sys.stdin.buffer.read(), sys.argv[2] if len(sys.argv) > 2 else "")
        return
    l = Lecteur(open(sys.argv[1], "rb").read())
    print(l.brut("?"), l.brut("b"), l.brut("h"), l.brut("i"), l.brut("q"))
    print(l.brut("B"), l.brut("H"), l.brut("I"), l.brut("Q"))
    print(repr(l.brut("f")), repr(l.brut("d")), repr(l.brut("d")))
    print(chr(l.brut("H")), l.chaine(), l.guid())
    n = l.brut("i")
    print(list(l.o[l.p:l.p + n]))
    l.p += n
    print("\n".join(l.resultat()))
    print(l.chaine(), l.chaine(), l.chaine())
    print("fin" if l.p == len(l.o) else f"reste {len(l.o) - l.p}")


main()
