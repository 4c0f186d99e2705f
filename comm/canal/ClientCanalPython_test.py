#!/usr/bin/env python3
"""A client written from the wire layouts alone against the peer program given as the first
argument, serving on a Unix socket: it reads the server's first framed message (the
version-14 frame of its declaration), deciphers it with openssl (AES-128-CBC, zero vector,
the built-in fixed key) and reads the version-2 declaration; then it sends its own headed
declaration and a request under the fixed cipher, and reads the channel key answered."""

import os
import socket
import struct
import subprocess
import sys
import tempfile
import uuid

# The version-2 reader of declarations, shared with the client of the TCP stack.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "reseau"))
from ClientReseauPython_test import lire_declaration  # noqa: E402

CLE_FIXE = uuid.UUID("3B8E61C2-D94A-4F07-8E25-A6C01B93F7D4").bytes_le
DESTINATION_DECLARATIONS = uuid.UUID("9610F1A5-4631-47BF-9BE7-4295802E5F43")
SERVICE_ESSAI = uuid.UUID("0254ACD5-C115-43BE-B4FF-F2AEDAC78F9B")
MULTIPLICATEUR = 1640531527
DELAI = 5.0


def openssl(octets, dechiffrer, cle=CLE_FIXE):
    sens = ["-d"] if dechiffrer else ["-e"]
    return subprocess.run(["openssl", "enc", *sens, "-aes-128-cbc", "-K", cle.hex(), "-iv", "00" * 16],
                          input=octets, capture_output=True, check=True).stdout


class Canal:
    def __init__(self, chemin):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.settimeout(DELAI)
        self.socket.connect(chemin)
        self.recu = b""
        self.cle = None

    def _lire(self, taille):
        while len(self.recu) < taille:
            bloc = self.socket.recv(65536)
            if not bloc:
                raise EOFError("canal fermé")
            self.recu += bloc
        octets, self.recu = self.recu[:taille], self.recu[taille:]
        return octets

    def recevoir(self):
        """The next frame: (flags, exchange id, source, destination, message)."""
        entete = self._lire(16)
        assert entete[0] == 0xA0 and entete[1:8] == b"VexSyst", entete
        produit = struct.unpack("<q", entete[8:16])[0]
        assert produit % MULTIPLICATEUR == 0, produit
        trame = self._lire(produit // MULTIPLICATEUR)
        version, mot, echange, n = struct.unpack_from("<iiii", trame, 0)
        assert version == 14 and n == len(trame) - 16, (version, n, len(trame))
        clair = openssl(trame[16:], True, CLE_FIXE if mot & 0x100 else self.cle)
        assert len(clair) >= 32
        return mot, echange, uuid.UUID(bytes_le=clair[-32:-16]), uuid.UUID(bytes_le=clair[-16:]), clair[:-32]

    def envoyer(self, mot, echange, source, cible, message):
        corps = openssl(message + source.bytes_le + cible.bytes_le, False, CLE_FIXE if mot & 0x100 else self.cle)
        trame = struct.pack("<iiii", 14, mot, echange, len(corps)) + corps
        self.socket.sendall(bytes([0xA0]) + b"VexSyst" + struct.pack("<q", len(trame) * MULTIPLICATEUR) + trame)


def declaration(moi, fonctions):
    """One entry, this client, with its route: its own step, then its end of the channel."""
    def texte(t):
        return struct.pack("<i", len(t)) + t
    etapes = texte(b"") + b"\x01" + moi.bytes_le + texte(b'{"type":"namedpipe","role":"client"}') + b"\x00"
    entree = moi.bytes_le * 3 + bytes(16) + struct.pack("<ii", fonctions, 0) + bytes(16) + struct.pack("<i", 2) + etapes
    return struct.pack("<i", 2) + moi.bytes_le + struct.pack("<i", 1) + entree


def main():
    with tempfile.TemporaryDirectory() as dossier:
        chemin = os.path.join(dossier, "canal")
        pair = subprocess.Popen([sys.argv[1], "serveur-tube", chemin], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        try:
            assert pair.stdout.readline().strip() == "PRET"
            canal = Canal(chemin)
            mot, echange, source, cible, message = canal.recevoir()
            assert (mot, echange, cible) == (0x101, 0, DESTINATION_DECLARATIONS), (hex(mot), echange, cible)
            declarant, entrees = lire_declaration(message)
            assert declarant == source
            assert [(e[0], e[1]) for e in entrees] == [(source, 2)], entrees
            # The server's own step, then the server's end of the channel, described in JSON.
            etapes = entrees[0][2]
            assert len(etapes) == 2 and etapes[1].startswith('{"type":"namedpipe","role":"server"'), etapes

            moi = uuid.uuid4()
            canal.envoyer(0x101, 0, moi, DESTINATION_DECLARATIONS, declaration(moi, 0x1000))
            # OuvrirSession (method 5), under the fixed cipher, without annex data.
            canal.envoyer(0x8104, 17, moi, source, SERVICE_ESSAI.bytes_le + struct.pack("<iii", 5, 0, 0))
            while True:
                mot, echange, de, vers, message = canal.recevoir()
                if echange == 17:
                    break
            assert mot & 0x108 == 0x108 and (de, vers) == (source, moi), (hex(mot), de, vers)
            erreur, longueur = struct.unpack_from("<Bi", message, 0)
            assert erreur == 0 and longueur == len(message) - 5, message
            # The out parameter: the channel key, 16 bytes as they are.
            assert message[5:9] == struct.pack("<i", 16) and len(message) == 5 + 20, message.hex()
            canal.cle = message[9:25]
            # The next call (Rien, method 4) travels under that key, and so does its answer.
            canal.envoyer(0x8004, 18, moi, source, SERVICE_ESSAI.bytes_le + struct.pack("<iii", 4, 0, 0))
            while True:
                mot, echange, de, vers, message = canal.recevoir()
                if echange == 18:
                    break
            assert mot & 0x108 == 0x8 and message[:5] == bytes(5), (hex(mot), message.hex())
            # The server ends cleanly once its input closes, the channel still open.
            pair.stdin.close()
            assert pair.wait(timeout=DELAI) == 0
            print("ok")
        finally:
            pair.stdin.close()
            pair.wait(timeout=DELAI)


if __name__ == "__main__":
    main()
