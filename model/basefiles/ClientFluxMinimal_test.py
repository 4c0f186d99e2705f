# A client of the incremental transfer written with the standard library only.
#   digests CHUNKS          < old copy  -> the version 2 digests of the copy's chunks
#   rebuild CHUNKS STREAM   < old copy  -> the current file, from the copy and a minimal stream
# CHUNKS is a JSON list of the copy's elements: {"nom", "genre", "debut", "taille",
# "chunks": [[debut, taille, ident_debut, ident_fin], ...]}.
import hashlib
import json
import struct
import sys

old = sys.stdin.buffer.read()
elements = json.load(open(sys.argv[2]))


def chaine(s):
    b = s.encode("utf-8")
    return struct.pack("<i", len(b)) + b


def digests():
    out = struct.pack("<Iii", 2, 32, len(elements))
    for e in elements:
        out += chaine(e["nom"]) + struct.pack("<ii", e["genre"], len(e["chunks"]))
        for debut, taille, i0, i1 in e["chunks"]:
            out += hashlib.sha256(old[debut:debut + taille]).digest()
            out += struct.pack("<?II", True, i0, i1)
    return out


class Lecteur:
    def __init__(self, d):
        self.d, self.p = d, 0

    def lire(self, fmt):
        v = struct.unpack_from(fmt, self.d, self.p)
        self.p += struct.calcsize(fmt)
        return v[0]

    def octets(self, n):
        if self.p + n > len(self.d):
            sys.exit("flux coupé")
        v = self.d[self.p:self.p + n]
        self.p += n
        return v

    def chaine(self):
        return self.octets(self.lire("<i")).decode("utf-8")


def rebuild():
    r = Lecteur(open(sys.argv[3], "rb").read())
    par_nom = {e["nom"]: e for e in elements}
    out = bytearray(r.octets(r.lire("<I")))
    for _ in range(r.lire("<I")):
        nom, statut = r.chaine(), r.lire("<i")
        if statut == 0:
            e = par_nom[nom]
            out += old[e["debut"]:e["debut"] + e["taille"]]
        elif statut == 1:
            client = par_nom[nom]["chunks"]
            n_serveur, n_envoyes = r.lire("<I"), r.lire("<I")
            envoyes = [(r.lire("<i"), r.octets(r.lire("<I"))) for _ in range(n_envoyes)]
            # Server chunks of order >= 0 answer client chunks 0..k-1 one by one; the
            # negative ones, always sent, are inserted before client chunk -order-1.
            k = n_serveur - sum(1 for o, _ in envoyes if o < 0)
            par_ordre = {o: b for o, b in envoyes if o >= 0}
            for i in range(len(client) + 1):
                for o, b in envoyes:
                    if o == -(i + 1):
                        out += b
                if i < min(k, len(client)):
                    debut, taille = client[i][0], client[i][1]
                    out += par_ordre.get(i, old[debut:debut + taille])
            for o in sorted(o for o in par_ordre if o >= len(client)):
                out += par_ordre[o]
        elif statut == 2:
            out += r.octets(r.lire("<I"))
        elif statut != 3:
            sys.exit("statut inconnu %d" % statut)
    total = r.lire("<I")
    if total != len(out):
        sys.exit("taille annoncée %d, reconstruite %d" % (total, len(out)))
    if r.lire("<?") and r.octets(16) != hashlib.md5(out).digest():
        sys.exit("MD5 différent")
    if r.p != len(r.d):
        sys.exit("octets en trop dans le flux")
    return bytes(out)


sys.stdout.buffer.write(digests() if sys.argv[1] == "digests" else rebuild())
