# Walks a base file read on stdin with nothing but the standard library and prints what it
# holds as JSON: the head, then every section with its size. Any inconsistency (a size past
# the end, bytes left after the last section, an unknown tag) exits with an error.
import json
import struct
import sys

d = sys.stdin.buffer.read()
p = 0


def lire(fmt):
    global p
    n = struct.calcsize(fmt)
    if p + n > len(d):
        sys.exit("fin de fichier inattendue")
    v = struct.unpack_from(fmt, d, p)
    p += n
    return v if len(v) > 1 else v[0]


def octets():
    global p
    n = lire("<i")
    if n < 0 or p + n > len(d):
        sys.exit("longueur hors du fichier")
    v = d[p:p + n]
    p += n
    return v


def taille():
    n = lire("<i")
    if n < 0 or p + n > len(d):
        sys.exit("taille de section hors du fichier")
    return n


sig, maj, mineure = lire("<HBB")
prod, genre, pays = lire("<iii")
nver = lire("<i")
version = [lire("<I") for _ in range(nver)]
entete = d[p:p + 48]
p += 48
nombre, flags = struct.unpack_from("<iI", entete, 0)
ident = entete[9:9 + entete[8]].decode("cp1252")
cle = octets()
vecteur = octets()
sections = []
while p < len(d):
    tag = octets().decode("ascii")
    if tag == "PARAM":
        n = taille()
        sections.append(["PARAM", n])
    elif tag == "DATA":
        nom = octets().decode("utf-8")
        classe = octets().decode("utf-8")
        n = taille()
        sections.append(["DATA", nom, classe, n])
    elif tag == "CMD":
        n = taille()
        sections.append(["CMD", n])
    else:
        sys.exit("tag inconnu " + tag)
    p += n
if p != len(d):
    sys.exit("octets après la dernière section")
print(json.dumps({"signature": sig, "entete": [maj, mineure], "produit": prod, "genre": genre, "pays": pays,
                  "version": version, "nombre": nombre, "flags": flags, "identifiant": ident,
                  "cle": len(cle), "vecteur": len(vecteur), "sections": sections}, sort_keys=True))
