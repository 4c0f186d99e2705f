// Certificates made by the openssl tool for the tests: a temporary folder holding a
// self-signed RSA-2048 certificate, its key and a PFX of both.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/base/FichiersEssai_test.h"
#include "core/crypto/GestionChiffrementRSACertificat.h"
#include "core/crypto/OutilExterne_test.h"

namespace qv::test {

struct TCertificatEssai {
  std::filesystem::path Dossier;
  std::string Cle, Certificat, Pfx;  // file names
  TypeOctets OctetsPfx;
  std::string MotDePasse = "essai";
};

// AUsages: the keyUsage extension value ("digitalSignature,keyEncipherment").
inline TCertificatEssai CreerCertificatEssai(const std::filesystem::path& ADossier, const std::string& ANom,
                                             const std::string& AUsages, const std::string& ASujet = "") {
  TCertificatEssai L;
  L.Dossier = ADossier;
  std::filesystem::create_directories(ADossier);
  L.Cle = (ADossier / (ANom + ".key")).string();
  L.Certificat = (ADossier / (ANom + ".crt")).string();
  L.Pfx = (ADossier / (ANom + ".pfx")).string();
  const std::string LSujet = ASujet.empty() ? "/C=FR/O=Essais/CN=" + ANom : ASujet;
  ExecuterOutil("openssl req -x509 -newkey rsa:2048 -nodes -days 30 -set_serial 0x0102030400 -subj '" + LSujet +
                "' -keyout " + L.Cle + " -out " + L.Certificat + " -addext 'keyUsage=critical," + AUsages +
                "' -addext 'extendedKeyUsage=serverAuth' 2>/dev/null");
  ExecuterOutil("openssl pkcs12 -export -inkey " + L.Cle + " -in " + L.Certificat + " -passout pass:" +
                L.MotDePasse + " -name " + ANom + " -out " + L.Pfx);
  const std::string LPfx = LireFichier(L.Pfx);
  L.OctetsPfx.assign(LPfx.begin(), LPfx.end());
  return L;
}

// A fresh folder ADossier as the root of the stores, with an empty user store "MY" that then
// receives a new certificate of the tool (key encipherment) with its key.
inline TCertificatEssai PreparerMagasinUtilisateur(const std::filesystem::path& ADossier, TypeEmpreinteSha1& AEmpreinte) {
  std::filesystem::remove_all(ADossier);
  std::filesystem::create_directories(ADossier / "utilisateur" / "MY");
  DefinirRacinesMagasins({(ADossier / "machine").string(), (ADossier / "utilisateur").string()});
  TCertificatEssai L = CreerCertificatEssai(ADossier / "outils", "chiffrement", "keyEncipherment");
  auto LImport = ImporterPfx(L.OctetsPfx, L.MotDePasse, false, false);
  AEmpreinte = OuvrirMagasinCertificats("MY", false)->Ajouter(LImport->Certificats().at(0), "")->GetEmpreinte();
  return L;
}

// The configured thumbprint of the enciphering certificate, set by the test.
class TPersistanceEssai : public TAvecInterfaces<TObjetInterfacable, IPersistanceEmpreinteCertificats> {
public:
  explicit TPersistanceEssai(std::string AEmpreinte = "") : TAvecInterfaces(true), Empreinte(std::move(AEmpreinte)) {}
  std::string GetEmpreinteCertificatChiffrement() override { return Empreinte; }
  std::string Empreinte;
};

// AAction raises E with exactly AMessage.
template <class E = Exception, class F>
void AttendreErreur(F AAction, const std::string& AMessage) {
  try {
    AAction();
    ADD_FAILURE() << "pas d'erreur, attendu : " << AMessage;
  } catch (const E& LErreur) {
    EXPECT_EQ(LErreur.what(), AMessage);
  }
}

}  // namespace qv::test
