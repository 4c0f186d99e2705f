#!/usr/bin/env python3
"""QvServer, started on an ephemeral loopback port, serves a client written from the frame
layout alone: the client gets connection identifier 1 and, after its own host message, the
server's; then SIGTERM stops the server with exit code 0."""

import re
import signal
import socket
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib

SIGNATURE = b"\x05VexSyst"
ENVOYER_HOST, ENVOYER_IDENT = 6, 0x110002
DELAI = 10.0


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


def main():
    serveur = subprocess.Popen([sys.argv[1], "-Port", "0"], stdout=subprocess.PIPE, text=True)
    try:
        ligne = serveur.stdout.readline()
        trouve = re.search(r"démarré sur le port (\d+)\.", ligne)
        assert trouve, ligne
        port = int(trouve.group(1))
        sock = socket.create_connection(("127.0.0.1", port), timeout=DELAI)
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
        sock.close()
        serveur.send_signal(signal.SIGTERM)
        reste, _ = serveur.communicate(timeout=DELAI)
        assert serveur.returncode == 0, serveur.returncode
        assert "arrêté" in reste, reste
        print("ok")
    finally:
        if serveur.poll() is None:
            serveur.kill()


if __name__ == "__main__":
    main()
