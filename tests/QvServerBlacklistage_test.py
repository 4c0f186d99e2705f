#!/usr/bin/env python3
"""QvServer guards its port with the black-listing at its default security level (3): six
connections that each send one malformed frame bring 127.0.0.1 to its limit, and the seventh
connection is closed at once without a byte; SIGTERM still stops the server with exit code 0."""

import os
import signal
import socket
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from QvServerReseau_test import (CONTEXTE, DELAI, DELAI_DEMARRAGE, ENVOYER_IDENT, connecter, environnement,  # noqa: E402
                                 port_libre, recevoir)


def fermee(sock):
    """True once the server closed the connection (what it sent before is left)."""
    try:
        while sock.recv(65536):
            pass
    except ConnectionResetError:
        pass
    return True


def main():
    programme = sys.argv[1]
    port = port_libre()
    with tempfile.TemporaryDirectory() as racine:
        env = environnement(racine, programme)
        serveur = subprocess.Popen([programme, "-Serveur", CONTEXTE, "-Port", str(port)], env=env, stdout=subprocess.DEVNULL)
        try:
            for n in range(1, 7):
                sock = connecter(serveur, port)
                # A client that is not black-listed is welcome: it gets its identifier first.
                (ordre, _, _), _ = recevoir(sock, b"")
                assert ordre == ENVOYER_IDENT, hex(ordre)
                sock.sendall(b"\x05PasBon\x00" + bytes(5))
                assert fermee(sock), "connexion %d restée ouverte" % n
                sock.close()
            refuse = socket.create_connection(("127.0.0.1", port), timeout=DELAI)
            try:
                assert refuse.recv(1) == b"", "la septième connexion a reçu des octets"
            except ConnectionResetError:
                pass
            refuse.close()
            serveur.send_signal(signal.SIGTERM)
            serveur.wait(timeout=DELAI_DEMARRAGE)
            assert serveur.returncode == 0, serveur.returncode
            print("ok")
        finally:
            if serveur.poll() is None:
                serveur.kill()
                serveur.wait()


if __name__ == "__main__":
    main()
