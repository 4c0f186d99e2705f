# Walks a base file read on stdin with nothing but the standard library and prints what it
# holds as JSON: the head, then every section with its size. Any inconsistency (a size past
# the end, bytes left after the last section, an unknown tag) exits with an error.
# The stored tables of the users base are decoded article by article from their field lists
# ("articles": name -> the articles' first text fields), and its password-entry policy "PSM"
# from the parameters section ("psm": the seven values).
# A planning base's parameters section ("parametres") is walked set by set in its order of
# storage: each set's stored name (a length-prefixed UTF-8 text) found after the previous
# one, and "canary" tells whether the 32-bit value 0xFFEFCDAB stands between the single-
# workstation backup "PRMSAUVMONO" and the translation changes "ModifTraduction".
# When the parameters section of a planning base reads whole, "blocs" gives each of its blocks
# decoded field by field (name -> values) in the widths of the block layouts below, the
# version of the head choosing the older layouts; the course tables ("COURS" to "CURSUS")
# are decoded article by article like the users base's ones.
# With the argument "controles", stdin is instead the count checks the users base streams
# after itself: for the data servers then the secondary servers, the marker 0x01020304, the
# article count, then per article its ident, state (int32) and the GUID using it (16 bytes);
# printed as {"ServeurDonnees": [[ident, state, "hex"], ...], "ServeurSecondaire": [...]}.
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


# Field kinds: I Cardinal, B byte, H Word, S string, V array of strings, O byte array, G GUID,
# D date, L scrambled login or password (bytes, 16-bit mode), Z enciphered string,
# T enciphered phone, X secret, A two-factor record, P publication parameters.
CHAMPS = {
    "GroupeUtilisateurs": "ISIBBOOBIB",
    "Utilisateur": "IBBSSSXAZZZZZIIIZTTBLD",
    "IdSourceIdentifiant": "IIBL",
    "SOURCECONNEXIONCONNUE": "IIBZZZDD",
    "FAMILLEBU": "IGSB",
    "SOUSFAMILLEBU": "IGSI",
    "RELATIONFAMILLEBU": "IBIII",
    "PAYSBU": "ISSS",
    "REGIONBU": "IS",
    "VILLEBU": "IS",
    "ServeurDonnees": "ISSSSP",
    "ServeurSecondaire": "ISSBIP",
    "UTILISATEURSERVEURDONNEES": "IGSI",
    "ModeleServeurDonnees": "IS",
    "AffectationUtilisateur": "IIII",
    "ModeleAffectationUtilisateur": "IIIIB",
    "NOTIFICATIONAPPLICATIVE": "IBZZDD",
    "CIBLENOTIFICATIONAPPLICATIVE": "IIIB",
    "CONTEXTENOTIFICATIONAPPLICATIVE": "IIBIO",
    "CompteExpediteur": "ILZZB",
    "InformationsExpediteur": "IIZIBBBBIB",
    "COURS": "IBBQQBBBIIIIIIIIBBIIIBIBIDIIBBBSSBS",
    "COUTHORAIRE": "IBSD",
    "CURSUS": "ISSI",
}
COMPOSES = {"T": "ZZ", "X": "BLLDLL", "A": "BZZDB", "Z": "O", "P": "SHSHBSVSSHD"}
SIMPLES = {"I": "<I", "B": "<B", "H": "<H", "D": "<d", "Q": "<Q", "i": "<i", "q": "<q"}


def champ(genre):
    global p
    if genre in SIMPLES:
        return lire(SIMPLES[genre])
    if genre == "S":
        return octets().decode("utf-8")
    if genre == "O":
        return octets()
    if genre == "V":
        n = lire("<i")
        if n < 0 or n > len(d) - p:
            sys.exit("nombre hors du fichier")
        return [octets().decode("utf-8") for _ in range(n)]
    if genre == "G":
        p += 16
        if p > len(d):
            sys.exit("fin de fichier inattendue")
        return None
    if genre == "L":
        v = octets()
        lire("<H")
        return v
    return [champ(c) for c in COMPOSES[genre]]


def table(nom, fin):
    global p
    compteur, nombre = lire("<II")
    textes = []
    genres = CHAMPS[nom]
    # Courses of bases before 2021.0.0 have no external reference.
    if nom == "COURS" and version < [2021, 0, 0]:
        genres = genres[:-1]
    for _ in range(nombre):
        if lire("<I") != 0x69547241:
            sys.exit("marqueur d'article absent dans " + nom)
        valeurs = [champ(c) for c in genres]
        textes.append(next((v for v in valeurs if isinstance(v, str) and v), ""))
    if p != fin:
        sys.exit("article de longueur inattendue dans " + nom)
    return textes


def controles():
    global p
    resultat = {}
    for nom in ("ServeurDonnees", "ServeurSecondaire"):
        marqueur, nombre = lire("<Ii")
        if marqueur != 0x01020304 or nombre < 0:
            sys.exit("décalage dans " + nom)
        entrees = []
        for _ in range(nombre):
            ident, etat = lire("<Ii")
            if p + 16 > len(d):
                sys.exit("fin de fichier inattendue")
            entrees.append([ident, etat, d[p:p + 16].hex()])
            p += 16
        resultat[nom] = entrees
    if p != len(d):
        sys.exit("octets après les contrôles")
    print(json.dumps(resultat, sort_keys=True))
    sys.exit(0)


if sys.argv[1:] == ["controles"]:
    controles()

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
articles = {}
psm = None
parametres = None
canary = None
ORDRE_PARAMETRES = ["PROPRIETES", "TPS", "DP", "LIBH", "LIBS", "SIT", "STPR", "CFG", "PRMARCHV", "PRMSAUV",
                    "PRMSAUVMONO", "ModifTraduction", "INDISPO", "Notation", "Competences"]


def parcourir_parametres(debut, fin):
    trouves = []
    positions = {}
    q = debut
    for nom in ORDRE_PARAMETRES:
        motif = struct.pack("<I", len(nom)) + nom.encode("utf-8")
        r = d.find(motif, q, fin)
        if r < 0:
            break
        trouves.append(nom)
        positions[nom] = r
        q = r + len(motif)
    place = positions.get("ModifTraduction", -1)
    return trouves, place >= 4 and d[place - 4:place] == struct.pack("<I", 0xFFEFCDAB)


def avant(seuil):
    return (version + [0, 0, 0])[:3] < seuil


def valeurs(genres):
    return [champ(c) for c in genres]


# The planning's blocks in the parameters' order; "PRM…" are not decoded and end the walk of
# the first group, the canary follows "PRMSAUVMONO".
def blocs_parametres(debut, fin):
    global p
    p = debut
    blocs = {}
    places = heures = 0
    for nom in ["PROPRIETES", "TPS", "DP", "LIBH", "LIBS", "SIT", "STPR", "CFG"]:
        if champ("S").upper() != nom.upper():
            return None
        if nom == "PROPRIETES":
            v = valeurs("DISBBI")
            if v[1] != 0xFFEFCDAB:
                return None
        elif nom == "TPS":
            v = valeurs("DqBIDIIID")
            places, heures = v[5], v[6]
        elif nom == "DP":
            v = valeurs("iiiIBii" + "BB" * 4)
        elif nom == "LIBH":
            if places > 289:
                return None
            v = [valeurs("SBBBB") for _ in range(places * 2)]
        elif nom == "LIBS":
            if heures > 24:
                return None
            v = [valeurs("SBBBB") for _ in range(heures)]
        elif nom == "SIT":
            v = [valeurs("i" + "Bi" * 3 + "ii") for _ in range(2)]
        elif nom == "STPR":
            v = valeurs("DiDiDDDD")
        else:
            v = cfg()
        blocs[nom] = v
        if p > fin:
            return None
    return blocs


def cfg():
    genres = "BBBBSBBBIiiSBBiiiBBBBB"
    if avant([2021, 0, 0]):
        genres += "B"
    genres += "SBBii"
    if avant([2021, 0, 0]):
        genres += "i"
    if avant([2022, 0, 0]):
        genres += "B"
    genres += "BBBS"
    if not avant([2021, 0, 0]):
        genres += "i"
    genres += "B"
    if not avant([2020, 0, 3]):
        genres += "B"
    if not avant([2021, 0, 0]):
        genres += "iB"
        if avant([2023, 0, 0]):
            genres += "B"
    if not avant([2022, 0, 0]):
        genres += "BBSBBi"
    return valeurs(genres)


blocs = None
while p < len(d):
    tag = octets().decode("ascii")
    if tag == "PARAM":
        n = taille()
        sections.append(["PARAM", n])
        r = d.find(b"\x0a\x00\x00\x00PROPRIETES", p, p + n)
        if r >= 0:
            parametres, canary = parcourir_parametres(p, p + n)
            debut = p
            blocs = blocs_parametres(r, debut + n)
            p = debut
        if n >= 7 + 22 and d[p:p + 7] == b"\x03\x00\x00\x00PSM":
            debut = p
            p += 7
            psm = list(lire("<iIiiBIB"))
            p = debut
    elif tag == "DATA":
        nom = octets().decode("utf-8")
        classe = octets().decode("utf-8")
        n = taille()
        sections.append(["DATA", nom, classe, n])
        if nom in CHAMPS:
            debut = p
            articles[nom] = table(nom, p + n)
            p = debut
    elif tag == "CMD":
        n = taille()
        sections.append(["CMD", n])
    else:
        sys.exit("tag inconnu " + tag)
    p += n
if p != len(d):
    sys.exit("octets après la dernière section")
resultat = {"signature": sig, "entete": [maj, mineure], "produit": prod, "genre": genre, "pays": pays,
            "version": version, "nombre": nombre, "flags": flags, "identifiant": ident,
            "cle": len(cle), "vecteur": len(vecteur), "sections": sections}
if articles:
    resultat["articles"] = articles
if psm is not None:
    resultat["psm"] = psm
if parametres is not None:
    resultat["parametres"] = parametres
    resultat["canary"] = canary
if blocs is not None:
    resultat["blocs"] = blocs
print(json.dumps(resultat, sort_keys=True, ensure_ascii=False))
