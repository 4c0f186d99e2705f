#!/usr/bin/env python3
"""The older update service, written from the version-3 layouts alone: it listens on a
message socket (SOCK_SEQPACKET), starts the peer program given as the first argument as its
client, reads the one request the client sends (the client's own declaration is answered on
its side and never reaches the wire), checks its header and clear body, and answers a
version-3 response that the client must read back in its own order."""

import os
import socket
import struct
import subprocess
import sys
import tempfile
import uuid

CLE_FIXE = uuid.UUID("3B8E61C2-D94A-4F07-8E25-A6C01B93F7D4").bytes_le
GUID_PROTOCOLE = bytes.fromhex("092EDC7A0C7363498A5E92A1C1D75FB8")
GUID_REQUETE = bytes.fromhex("EACA7617FEEAE141B08C067413C03608")
SERVICE_ESSAI = uuid.UUID("0254ACD5-C115-43BE-B4FF-F2AEDAC78F9B")
DELAI = 5.0


def openssl(octets, dechiffrer):
    sens = ["-d"] if dechiffrer else ["-e"]
    return subprocess.run(["openssl", "enc", *sens, "-aes-128-cbc", "-K", CLE_FIXE.hex(), "-iv", "00" * 16],
                          input=octets, capture_output=True, check=True).stdout


def main():
    with tempfile.TemporaryDirectory() as dossier:
        # The pipe "\\.\pipe\VexorSystemes\ServiceMiseAJour\v1.0" under the runtime folder given.
        os.makedirs(os.path.join(dossier, "VexorSystemes", "ServiceMiseAJour"))
        chemin = os.path.join(dossier, "VexorSystemes", "ServiceMiseAJour", "v1.0")
        ecoute = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
        ecoute.bind(chemin)
        ecoute.listen(1)
        ecoute.settimeout(DELAI)
        pair = subprocess.Popen([sys.argv[1], "client-v3", dossier], stdout=subprocess.PIPE, text=True)
        try:
            canal, _ = ecoute.accept()
            canal.settimeout(DELAI)
            paquet = canal.recv(65536)
            version, mot, echange, n = struct.unpack_from("<iiii", paquet, 0)
            assert version == 3 and n == len(paquet) - 36, (version, n, len(paquet))
            assert paquet[16] == 0, "direction d'une requête"
            assert paquet[20:36] == GUID_PROTOCOLE, paquet[20:36].hex()
            assert mot & 0x4, hex(mot)
            clair = openssl(paquet[36:], True)
            assert clair[:16] == GUID_REQUETE, clair[:16].hex()
            requete = clair[16:]
            service, methode, taille, annexes = uuid.UUID(bytes_le=requete[:16]), *struct.unpack_from("<iii", requete, 16)
            assert (service, methode, taille, annexes) == (SERVICE_ESSAI, 3, 4, 0), (service, methode, taille, annexes)
            assert requete[28:] == struct.pack("<i", 7), requete.hex()

            # The response: length, error byte, 3 bytes of padding (not significant), bytes.
            corps = openssl(struct.pack("<iB", 4, 0) + b"\xEE\xEE\xEE" + struct.pack("<i", 42), False)
            reponse = struct.pack("<iiii", 3, 8, echange, len(corps)) + bytes([1, 0x77, 0x77, 0x77]) + GUID_PROTOCOLE + corps
            canal.send(reponse)
            ligne = pair.stdout.readline().strip()
            assert ligne == "REPONSE 2a000000", ligne
            assert pair.wait(timeout=DELAI) == 0
            # Nothing else came: no declaration was ever written.
            assert canal.recv(65536) == b""
            print("ok")
        finally:
            if pair.poll() is None:
                pair.kill()
            pair.wait(timeout=DELAI)


if __name__ == "__main__":
    main()
