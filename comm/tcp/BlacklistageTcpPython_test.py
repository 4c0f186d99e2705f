#!/usr/bin/env python3
"""The black-listing seen from outside: against the test server program guarded by it (level
3), six connections that each send one malformed frame bring 127.0.0.1 to its limit; the
seventh connection is closed at once without a byte, and the connection log shows the
address suspended."""

import os
import socket
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ClientTcpPython_test import DELAI, Client, Serveur  # noqa: E402


def fermee(sock):
    """True once the server closed the connection (what it sent before is left)."""
    try:
        while sock.recv(65536):
            pass
    except ConnectionResetError:
        pass
    return True


class ServeurGarde(Serveur):
    def __init__(self, programme, dossier):
        self.processus = subprocess.Popen([programme, "blacklistage", dossier], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.sortie = b""
        mots = self.ligne().split()
        assert mots[0] == "PORT", mots
        self.port = int(mots[1])


def main(programme):
    with tempfile.TemporaryDirectory() as dossier:
        serveur = ServeurGarde(programme, dossier)
        try:
            for n in range(1, 7):
                client = Client(serveur.port)
                client.socket.sendall(b"\x05PasBon\x00" + bytes(5))
                assert fermee(client.socket), "connexion %d restée ouverte" % n
                client.fermer()
                ligne = serveur.ligne()
                while not ligne.startswith("FORMAT"):
                    ligne = serveur.ligne()
            refuse = socket.create_connection(("127.0.0.1", serveur.port), timeout=DELAI)
            try:
                assert refuse.recv(1) == b"", "la septième connexion a reçu des octets"
            except ConnectionResetError:
                pass
            refuse.close()
            serveur.processus.stdin.close()
            ligne = serveur.ligne()
            while not ligne.startswith("LOG "):
                ligne = serveur.ligne()
            serveur.processus.wait(timeout=DELAI)
            with open(ligne[4:], encoding="utf-8-sig") as journal:
                texte = journal.read()
            assert '127.0.0.1</TD><TD align="center" bgcolor="#FF0000" class=contenu>S</TD>' in texte, texte
        finally:
            if serveur.processus.poll() is None:
                serveur.processus.kill()
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
