#!/usr/bin/env python3
"""A client written from the wire layouts alone against the peer program given as the first
argument: it takes its connection identifier, reads the server's first network order (the
declaration of its interlocutor), deciphers it with openssl (AES-128-CBC, zero vector, the
built-in fixed key) and reads it as a version-2 declaration, then exchanges host messages."""

import os
import socket
import struct
import subprocess
import sys
import uuid
import xml.etree.ElementTree as ET
import zlib

SIGNATURE = b"\x05VexSyst"
ENVOYER_HOST, ORDRE_RESEAU, ENVOYER_IDENT = 6, 0x70003, 0x110002
CLE_FIXE = uuid.UUID("3B8E61C2-D94A-4F07-8E25-A6C01B93F7D4").bytes_le
DESTINATION_DECLARATIONS = uuid.UUID("9610F1A5-4631-47BF-9BE7-4295802E5F43")
DELAI = 5.0


def trame(ordre, ident, octets=b""):
    charge = zlib.compress(SIGNATURE + struct.pack("<BIii", 1, ordre, ident, len(octets)) + octets)
    return SIGNATURE + struct.pack("<Bi", 1, len(charge)) + charge


class Client:
    def __init__(self, port):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=DELAI)
        self.recu = b""

    def _lire(self, taille):
        while len(self.recu) < taille:
            bloc = self.socket.recv(65536)
            if not bloc:
                raise EOFError("connexion fermée")
            self.recu += bloc
        octets, self.recu = self.recu[:taille], self.recu[taille:]
        return octets

    def recevoir(self):
        """The next order: (order, connection id, bytes)."""
        entete = self._lire(13)
        assert entete[1:8] == b"VexSyst", entete
        genre, taille = struct.unpack("<Bi", entete[8:13])
        charge = self._lire(taille)
        if genre == 1:
            charge = zlib.decompress(charge)
        _, ordre, ident, longueur = struct.unpack("<BIii", charge[8:21])
        assert longueur == len(charge) - 21
        return ordre, ident, charge[21:]


def dechiffrer(octets):
    return subprocess.run(["openssl", "enc", "-d", "-aes-128-cbc", "-K", CLE_FIXE.hex(), "-iv", "00" * 16],
                          input=octets, capture_output=True, check=True).stdout


def lire_declaration(b):
    """The version-2 reader: declarant, then each entry with its itinerary."""
    p = 0

    def i32():
        nonlocal p
        v = struct.unpack_from("<i", b, p)[0]
        p += 4
        return v

    def guid():
        nonlocal p
        v = uuid.UUID(bytes_le=b[p:p + 16])
        p += 16
        return v

    def octets():
        nonlocal p
        n = i32()
        assert 0 <= n <= len(b) - p
        v = b[p:p + n]
        p += n
        return v

    assert i32() == 2
    declarant = guid()
    entrees = []
    for _ in range(i32()):
        identifiant, cible, orig, declarant_entree = guid(), guid(), guid(), guid()
        fonctions = i32()
        octets()
        guid()
        etapes = []
        for _ in range(i32()):
            nom = octets().decode("utf-8")
            est = b[p]
            p += 1
            if est:
                guid()
            etapes.append(nom)
        entrees.append((identifiant, fonctions, etapes))
    assert p == len(b), (p, len(b))
    return declarant, entrees


def host_client():
    racine = ET.Element("Root")
    for nom, texte in [("GenreProduit", "PVX_QV"), ("GenreApplication", "GAV_Client"), ("NumeroVersion", "2024"),
                       ("NumeroVersion", "1"), ("NumeroVersion", "0"), ("NumeroVersion", "0"), ("StrVersion", "2024.1"),
                       ("PaysDistribution", "FRANCE"), ("VersionFormatPaquet", "5"), ("Host", "poste-python"),
                       ("IdPoste", "P1"), ("Options", ";"), ("TailleBufferReception", "65536"),
                       ("TailleBufferEmission", "65536"), ("AdresseDistant", "127.0.0.1"), ("PortDistant", "0"),
                       ("ConnexionInterne", "true"), ("ProcessId", "1")]:
        ET.SubElement(racine, nom).text = texte
    return ET.tostring(racine, encoding="utf-8", xml_declaration=True)


def main():
    pair = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        port = int(pair.stdout.readline().split()[1])
        client = Client(port)
        ordre, ident, octets = client.recevoir()
        assert (ordre, ident) == (ENVOYER_IDENT, 1), (hex(ordre), ident)
        assert struct.unpack("<iiii", octets) == (0, 1, 1, 1), octets  # local, final, data server, annex

        ordre, ident, octets = client.recevoir()
        assert (ordre, ident) == (ORDRE_RESEAU, 1), (hex(ordre), ident)
        _, _, ident_ordre, autorisations, longueur = struct.unpack_from("<BBiii", octets, 0)
        assert (ident_ordre, autorisations, longueur) == (1, 0x501, len(octets) - 14)
        enveloppe = octets[14:]
        source, cible = uuid.UUID(bytes_le=enveloppe[0:16]), uuid.UUID(bytes_le=enveloppe[16:32])
        echange, mot, n = struct.unpack_from("<Iii", enveloppe, 32)
        assert (cible, echange, mot, n) == (DESTINATION_DECLARATIONS, 0, 0x101, len(enveloppe) - 44)
        declarant, entrees = lire_declaration(dechiffrer(enveloppe[44:]))
        assert declarant == source
        assert [(e[0], e[1]) for e in entrees] == [(source, 0x800002)], entrees
        assert entrees[0][2][-1].startswith("{"), entrees

        client.socket.sendall(trame(ENVOYER_HOST, 1, host_client()))
        ordre, ident, octets = client.recevoir()
        assert ordre == ENVOYER_HOST, hex(ordre)
        hote = ET.fromstring(octets)
        assert hote.findtext("PortTcp") == str(port), octets
        print("ok")
    finally:
        pair.stdin.close()
        pair.wait(timeout=DELAI)


if __name__ == "__main__":
    main()
