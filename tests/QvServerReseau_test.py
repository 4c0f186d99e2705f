#!/usr/bin/env python3
"""QvServer, started in a temporary tree on a free loopback port (the switch "-Port"), puts its
planning in service and serves a client written from the frame layout alone: the client gets
connection identifier 1 and, after its own host message, the server's, which names the
planning; then SIGTERM stops the server with exit code 0. A "-Port" that is no port stops the
start with exit code 1 and says so."""

import os
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
import zlib

SIGNATURE = b"\x05VexSyst"
ENVOYER_HOST, ENVOYER_IDENT = 6, 0x110002
DELAI = 10.0
# The state machine opens the planning before it listens: generous under the sanitisers.
DELAI_DEMARRAGE = 120.0
CONTEXTE = "{5D2B8E47-3A1C-4F69-9E0B-7C4A1D3E5F82}"


def trame(ordre, ident, octets=b""):
    charge = zlib.compress(SIGNATURE + struct.pack("<BIii", 1, ordre, ident, len(octets)) + octets)
    return SIGNATURE + struct.pack("<Bi", 1, len(charge)) + charge


def lire(sock, tampon, taille):
    while len(tampon) < taille:
        bloc = sock.recv(65536)
        if not bloc:
            raise EOFError("connexion fermée")
        tampon += bloc
    return tampon[:taille], tampon[taille:]


def recevoir(sock, tampon):
    entete, tampon = lire(sock, tampon, 13)
    assert entete[1:8] == b"VexSyst", entete
    genre, taille = struct.unpack("<Bi", entete[8:13])
    charge, tampon = lire(sock, tampon, taille)
    if genre == 1:
        charge = zlib.decompress(charge)
    _, ordre, ident, longueur = struct.unpack("<BIii", charge[8:21])
    return (ordre, ident, charge[21:21 + longueur]), tampon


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


def port_libre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def environnement(racine, programme):
    env = dict(os.environ)
    for nom in ("donnees", "config", "run"):
        os.makedirs(os.path.join(racine, nom), exist_ok=True)
    env.update(XDG_DATA_HOME=os.path.join(racine, "donnees"), XDG_CONFIG_HOME=os.path.join(racine, "config"),
               XDG_RUNTIME_DIR=os.path.join(racine, "run"), QV_JOURNAL_SYSTEME=os.path.join(racine, "journal.sock"))
    env.pop("STATE_DIRECTORY", None)
    # The program's private folder, named after its path, holds the option that allows a
    # console start.
    nom = os.path.splitext(os.path.realpath(programme))[0].replace("/", "#").replace(":", "")
    prive = os.path.join(racine, "donnees", "VexorSystemes", "_Interne", "Applications", nom)
    os.makedirs(prive, exist_ok=True)
    with open(os.path.join(prive, "Options CommunProduits.xml"), "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<Options>\n'
                '  <Boolean nom="autoriserlancementserveursansservicent" val="-1"/>\n</Options>\n')
    return env


def connecter(serveur, port):
    fin = time.monotonic() + DELAI_DEMARRAGE
    while True:
        assert serveur.poll() is None, "QvServer arrêté : %s" % serveur.returncode
        try:
            return socket.create_connection(("127.0.0.1", port), timeout=DELAI)
        except OSError:
            if time.monotonic() > fin:
                raise
            time.sleep(0.1)


def main():
    programme = sys.argv[1]
    port = port_libre()
    with tempfile.TemporaryDirectory() as racine:
        env = environnement(racine, programme)
        # A port that is no port stops the start.
        for faux in ("70000", "21201x", "-1"):
            refus = subprocess.run([programme, "-Serveur", CONTEXTE, "-Port", faux], env=env, capture_output=True, text=True,
                                   timeout=DELAI_DEMARRAGE)
            assert refus.returncode == 1 and "Port d'écoute incorrect : " + faux in refus.stderr, (faux, refus)
        serveur = subprocess.Popen([programme, "-Serveur", CONTEXTE, "-Port", str(port)], env=env, stdout=subprocess.DEVNULL)
        try:
            sock = connecter(serveur, port)
            tampon = b""
            (ordre, ident, octets), tampon = recevoir(sock, tampon)
            assert (ordre, ident) == (ENVOYER_IDENT, 1), (hex(ordre), ident)
            sock.sendall(trame(ENVOYER_HOST, 1, host_client()))
            while True:
                (ordre, ident, octets), tampon = recevoir(sock, tampon)
                if ordre == ENVOYER_HOST:
                    break
            hote = ET.fromstring(octets)
            assert hote.findtext("GenreProduit") == "PVX_QV" and hote.findtext("PortTcp") == str(port), octets
            assert hote.findtext("NomFichier") == "Planning.qvb" and hote.findtext("NomPlanning") == "QvServer", octets
            sock.close()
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
