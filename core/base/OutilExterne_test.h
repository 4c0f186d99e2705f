// Runs an independent tool (openssl, python3) over bytes for the tests that check our
// formats against it. A missing tool fails the test: setup installs them.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace qv::test {

using TypeOctets = std::vector<uint8_t>;

// Hexadecimal form in lower case, as the tools take and print it.
inline std::string Hexa(const TypeOctets& AOctets) {
  static const char* KChiffres = "0123456789abcdef";
  std::string LTexte;
  for (uint8_t O : AOctets) {
    LTexte.push_back(KChiffres[O >> 4]);
    LTexte.push_back(KChiffres[O & 15]);
  }
  return LTexte;
}

// The standard output of `sh -c ACommande` with AEntree on its standard input; a non-zero
// exit raises.
inline TypeOctets ExecuterOutil(const std::string& ACommande, const TypeOctets& AEntree = {}) {
  char LModele[] = "/tmp/qv_outil_XXXXXX";
  const int LFd = mkstemp(LModele);
  if (LFd < 0) throw std::runtime_error("mkstemp");
  close(LFd);
  {
    std::ofstream LFichier(LModele, std::ios::binary);
    LFichier.write(reinterpret_cast<const char*>(AEntree.data()), static_cast<std::streamsize>(AEntree.size()));
  }
  const std::string LCommande = "(" + ACommande + ") < " + LModele;
  FILE* LSortie = popen(LCommande.c_str(), "r");
  if (!LSortie) throw std::runtime_error("popen: " + ACommande);
  TypeOctets LResultat;
  char LBloc[4096];
  size_t LLu;
  while ((LLu = fread(LBloc, 1, sizeof(LBloc), LSortie)) > 0) LResultat.insert(LResultat.end(), LBloc, LBloc + LLu);
  const int LStatut = pclose(LSortie);
  unlink(LModele);
  if (LStatut != 0) throw std::runtime_error("échec de l'outil : " + ACommande);
  return LResultat;
}

inline std::string EnTexte(const TypeOctets& AOctets) { return std::string(AOctets.begin(), AOctets.end()); }

}  // namespace qv::test
