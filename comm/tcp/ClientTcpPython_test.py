#!/usr/bin/env python3
"""A TCP client written from the frame layout alone (socket, struct, zlib, and the host message
built with xml.etree) against the test server program given as the first argument, which
prints its port and the changes of its table of connections."""

import os
import select
import socket
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib

SIGNATURE = b"\x05VexSyst"
HEARTBEAT, ENVOYER_HOST, ORDRE_RESEAU = 0, 6, 0x70003
DEMANDER_IDENT, ENVOYER_IDENT, NOTIF_DECONNEXION = 0x110001, 0x110002, 0x110004
DELAI = 5.0


def trame(ordre, ident, octets=b""):
    genre = 3 if ordre == ORDRE_RESEAU else 1
    charge = SIGNATURE + struct.pack("<BIii", genre, ordre, ident, len(octets)) + octets
    if genre == 1:
        charge = zlib.compress(charge)
    return SIGNATURE + struct.pack("<Bi", genre, len(charge)) + charge


def host_client(genre_application):
    racine = ET.Element("Root")
    for nom, texte in [("GenreProduit", "PVX_NONASSIGNE"), ("GenreApplication", genre_application),
                       ("NumeroVersion", "2024"), ("NumeroVersion", "1"), ("StrVersion", "2024.1"),
                       ("PaysDistribution", "FRANCE"), ("VersionFormatPaquet", "5"), ("Host", "poste-python"),
                       ("IdPoste", "P1"), ("Options", ";"), ("TailleBufferReception", "65536"),
                       ("TailleBufferEmission", "65536"), ("AdresseDistant", "127.0.0.1"), ("PortDistant", "0"),
                       ("ConnexionInterne", "true"), ("ProcessId", "1")]:
        ET.SubElement(racine, nom).text = texte
    return ET.tostring(racine, encoding="utf-8", xml_declaration=True)


def demande_ident(ident_local, nom_canal):
    adresse = struct.pack("<H", socket.AF_INET) + struct.pack(">H", 5000 + ident_local)
    adresse += socket.inet_aton("192.168.1.%d" % ident_local) + bytes(8)
    canal = nom_canal.encode()
    return struct.pack("<i", ident_local) + adresse + struct.pack("<i", len(canal)) + canal


class Client:
    def __init__(self, port):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=DELAI)
        self.recu = b""

    def envoyer(self, ordre, ident, octets=b""):
        self.socket.sendall(trame(ordre, ident, octets))

    def _lire(self, taille):
        while len(self.recu) < taille:
            bloc = self.socket.recv(65536)
            if not bloc:
                raise EOFError("connexion fermée")
            self.recu += bloc
        octets, self.recu = self.recu[:taille], self.recu[taille:]
        return octets

    def recevoir(self):
        """The next order: (version, order, connection id, bytes)."""
        entete = self._lire(13)
        assert entete[1:8] == b"VexSyst", entete
        genre, taille = struct.unpack("<Bi", entete[8:13])
        charge = self._lire(taille)
        if genre == 1:
            charge = zlib.decompress(charge)
        assert charge[1:8] == b"VexSyst" and charge[0] == entete[0]
        _, ordre, ident, longueur = struct.unpack("<BIii", charge[8:21])
        assert longueur == len(charge) - 21
        return entete[0], ordre, ident, charge[21:]

    def ferme_par_le_serveur(self):
        try:
            return self.socket.recv(1) == b""
        except ConnectionResetError:
            return True

    def fermer(self):
        self.socket.close()


class Serveur:
    def __init__(self, programme):
        self.processus = subprocess.Popen([programme], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.sortie = b""
        mots = self.ligne().split()
        assert mots[0] == "PORT", mots
        self.port = int(mots[1])

    def ligne(self):
        while b"\n" not in self.sortie:
            pret, _, _ = select.select([self.processus.stdout], [], [], DELAI)
            assert pret, "le serveur ne dit rien"
            bloc = os.read(self.processus.stdout.fileno(), 4096)
            assert bloc, "le serveur s'est arrêté"
            self.sortie += bloc
        ligne, self.sortie = self.sortie.split(b"\n", 1)
        return ligne.decode()

    def attendre(self, attendue):
        ligne = self.ligne()
        assert ligne == attendue, "%r au lieu de %r" % (ligne, attendue)

    def arreter(self):
        self.processus.stdin.close()
        self.processus.wait(timeout=DELAI)


def ident_recu(client, ident_local, ident):
    version, ordre, ident_ordre, octets = client.recevoir()
    assert (version, ordre, ident_ordre, len(octets)) == (5, ENVOYER_IDENT, ident, 16), (ordre, ident_ordre, octets)
    assert struct.unpack("<4i", octets) == (ident_local, ident, ident, ident), struct.unpack("<4i", octets)


def host_serveur_recu(client, ident):
    version, ordre, ident_ordre, octets = client.recevoir()
    assert (version, ordre, ident_ordre) == (5, ENVOYER_HOST, ident)
    racine = ET.fromstring(octets)
    assert racine.tag == "Root" and racine.findtext("VersionFormatPaquet") == "5", octets
    assert racine.findtext("PortTcp") is not None and racine.findtext("Host")


def main(programme):
    serveur = Serveur(programme)
    try:
        # Identifiers from 1, in the order frame, with the 16 bytes of the four identifiers.
        a = Client(serveur.port)
        ident_recu(a, 0, 1)
        serveur.attendre("CREATION #1")
        b = Client(serveur.port)
        ident_recu(b, 0, 2)
        serveur.attendre("CREATION #2")

        # A host message in the client's form (version 3) is answered in the server's (version 5).
        a.envoyer(ENVOYER_HOST, 1, host_client("GAV_Client"))
        host_serveur_recu(a, 1)

        # A relay asks for two clients: 3 and 4, with its own numbers for them.
        b.envoyer(ENVOYER_HOST, 2, host_client("GAV_Relais"))
        host_serveur_recu(b, 2)
        canaux = ['{"type":"tcp","remoteaddress":"192.168.1.%d:%d"}' % (n, 5000 + n) for n in (101, 102)]
        b.envoyer(DEMANDER_IDENT, 2, demande_ident(101, canaux[0]))
        ident_recu(b, 101, 3)
        serveur.attendre("CREATION " + canaux[0])
        b.envoyer(DEMANDER_IDENT, 2, demande_ident(102, canaux[1]))
        ident_recu(b, 102, 4)
        serveur.attendre("CREATION " + canaux[1])

        # An order for #2 sent on #1's socket closes #1, and #1 only.
        a.envoyer(ORDRE_RESEAU, 2, bytes(14))
        assert a.ferme_par_le_serveur()
        serveur.attendre("SUPPRESSION #1")
        serveur.attendre("FORMAT #1 Ordre 0x70003 pour une connexion étrangère (#2)")
        b.envoyer(HEARTBEAT, 2)
        b.envoyer(ENVOYER_HOST, 3, host_client("GAV_Client"))
        b.envoyer(ENVOYER_HOST, 2, host_client("GAV_Relais"))
        host_serveur_recu(b, 2)

        # Closing the relay removes it with its two clients, in one change.
        b.fermer()
        serveur.attendre("SUPPRESSION #2|%s|%s" % tuple(canaux))
        a.fermer()
    finally:
        serveur.arreter()


if __name__ == "__main__":
    main(sys.argv[1])
    print("ok")
