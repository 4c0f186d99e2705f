// An independent reader of the secured formats for the tests: Python (struct, zlib,
// hashlib) with the openssl tool for the RSA and AES steps.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

#include "core/crypto/OutilExterne_test.h"

namespace qv::test {

// Python helpers: field readers over the formatter's binary form, and the unwrapping and
// deciphering of one wrapped key block and cipher text with the tool.
inline const std::string KPythonSecurise = R"PY(
import struct, subprocess, zlib, hashlib, sys
class Lecteur:
    def __init__(s, d): s.d, s.p = d, 0
    def octets(s, n):
        v = s.d[s.p:s.p+n]; assert len(v) == n, 'court'; s.p += n; return v
    def entier(s): return struct.unpack('<i', s.octets(4))[0]
    def booleen(s): return s.octets(1) != b'\0'
    def tableau(s): return s.octets(s.entier())
def deballer(cle, enveloppe, mode):
    bloc = subprocess.run(['openssl','pkeyutl','-decrypt','-inkey',cle,'-pkeyopt','rsa_padding_mode:'+mode],
                          input=enveloppe, capture_output=True, check=True).stdout
    assert hashlib.md5(bloc[:32]).digest() == bloc[32:48], 'md5 du bloc'
    return bloc[:16], bloc[16:32]
def dechiffrer(k, iv, donnees):
    return subprocess.run(['openssl','enc','-d','-aes-128-cbc','-K',k.hex(),'-iv',iv.hex()],
                          input=donnees, capture_output=True, check=True).stdout
)PY";

// Runs KPythonSecurise followed by AScript (from a file: the script holds quotes of its own)
// with AArguments and AEntree on its standard input; its standard output.
inline TypeOctets ExecuterPythonSecurise(const std::string& AScript, const std::string& AArguments,
                                         const TypeOctets& AEntree) {
  const std::string LFichier = "/tmp/qv_lecteur_" + std::to_string(getpid()) + ".py";
  std::ofstream(LFichier) << KPythonSecurise << AScript;
  struct TEffacer {
    std::string N;
    ~TEffacer() { std::remove(N.c_str()); }
  } LEffacer{LFichier};
  return ExecuterOutil("python3 " + LFichier + " " + AArguments, AEntree);
}

}  // namespace qv::test
