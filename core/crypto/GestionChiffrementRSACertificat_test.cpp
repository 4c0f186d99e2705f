#include "core/crypto/GestionChiffrementRSACertificat.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/crypto/CertificatsEssai_test.h"
#include "core/crypto/FournisseurChiffreurAESDepuisRSA.h"
#include "core/crypto/ParametresCertificats.h"

namespace qv {
namespace {

using test::AttendreErreur;
using test::ExecuterOutil;
using test::TPersistanceEssai;
namespace fs = std::filesystem;

// A user store "MY" holding one certificate; the manager of the server on top of it.
class GestionChiffrementRSA : public ::testing::Test {
protected:
  void SetUp() override {
    FRacine = fs::temp_directory_path() / ("qv_gestion_rsa_" + std::to_string(getpid()));
    FCertificat = test::PreparerMagasinUtilisateur(FRacine, FEmpreinte);
    FPersistance = Creer<TPersistanceEssai>();
    FGestion = Creer<TGestionChiffrementRSACertificatServeur>(FPersistance, true, false);
  }
  void TearDown() override {
    DefinirRacinesMagasins({});
    DefinirParametresCertificats({});
    fs::remove_all(FRacine);
  }

  fs::path FRacine;
  test::TCertificatEssai FCertificat;
  TypeEmpreinteSha1 FEmpreinte;
  TRef<TPersistanceEssai> FPersistance;
  TRef<IGestionChiffrementRSACertificat> FGestion;
};

TEST_F(GestionChiffrementRSA, BuiltInCertificateIsTheFallBack) {
  EXPECT_FALSE(FGestion->CertificatDisponible(false));
  EXPECT_TRUE(FGestion->CertificatDisponible(true));
  const TypeOctets LBloc = NouveauBlocCle();
  TypeEmpreinteSha1 LEmpreinte;
  const TypeOctets LEnveloppe = FGestion->Chiffrer(LBloc, false, LEmpreinte);
  EXPECT_EQ(LEmpreinte, ParametresCertificats().EmpreinteRessource);
  EXPECT_EQ(LEnveloppe.size(), 256u);
  const TypeOctets LCharge = FGestion->Dechiffrer(LEnveloppe, LEmpreinte);
  ASSERT_EQ(LCharge.size(), 64u);
  EXPECT_EQ(TypeOctets(LCharge.begin(), LCharge.begin() + 48), LBloc);
  EXPECT_EQ(TypeOctets(LCharge.begin() + 48, LCharge.end()), TypeOctets(16, 0));
  EXPECT_TRUE(FGestion->EstCertificatUtilise(LEmpreinte, false, true));
  EXPECT_FALSE(FGestion->EstCertificatUtilise(LEmpreinte, false, false));
}

TEST_F(GestionChiffrementRSA, ConfiguredCertificateWrapsWithOaep) {
  FPersistance->Empreinte = EmpreinteSha1EnChaine(FEmpreinte);
  EXPECT_TRUE(FGestion->CertificatDisponible(false));
  const TypeOctets LBloc = NouveauBlocCle();
  TypeEmpreinteSha1 LEmpreinte;
  const TypeOctets LEnveloppe = FGestion->Chiffrer(LBloc, false, LEmpreinte);
  EXPECT_EQ(LEmpreinte, FEmpreinte);
  TypeOctets LAttendu = LBloc;
  LAttendu.resize(64, 0);
  EXPECT_EQ(ExecuterOutil("openssl pkeyutl -decrypt -inkey " + FCertificat.Cle + " -pkeyopt rsa_padding_mode:oaep",
                          LEnveloppe),
            LAttendu);
  // Forcing the built-in certificate bypasses the configured one.
  FGestion->Chiffrer(LBloc, true, LEmpreinte);
  EXPECT_EQ(LEmpreinte, ParametresCertificats().EmpreinteRessource);

  FPersistance->Empreinte = "abc";
  AttendreErreur<EConvertError>([&] { FGestion->CertificatDisponible(false); }, "Valeur héxadécimale incorrecte");
  TypeEmpreinteSha1 LInconnue;
  LInconnue.Valeur[0] = 1;
  AttendreErreur([&] { FGestion->Dechiffrer(LEnveloppe, LInconnue); },
                 "Certificat introuvable. Vous n'avez pas le droit de déchiffrer ce fichier");
}

TEST_F(GestionChiffrementRSA, PseudoCertificateOnlyWhereAllowed) {
  TRef<IGestionChiffrementRSACertificat> LSansCertificats = Creer<TGestionChiffrementRSACertificatServeur>(nullptr, false, false);
  const TypeOctets LBloc = NouveauBlocCle();
  TypeEmpreinteSha1 LEmpreinte;
  LEmpreinte.Valeur[0] = 9;
  const TypeOctets LEnveloppe = LSansCertificats->Chiffrer(LBloc, false, LEmpreinte);
  EXPECT_EQ(LEmpreinte, TypeEmpreinteSha1{});
  EXPECT_EQ(TypeOctets(LSansCertificats->Dechiffrer(LEnveloppe, LEmpreinte)).size(), 64u);

  AttendreErreur([&] { FGestion->Dechiffrer(LEnveloppe, LEmpreinte); },
                 "Certificat introuvable. Vous n'avez pas le droit de déchiffrer ce fichier");
  TypeParametresCertificats LParametres = ParametresCertificats();
  LParametres.AccepterCertificatSansAcces = true;
  DefinirParametresCertificats(LParametres);
  const TypeOctets LCharge = FGestion->Dechiffrer(LEnveloppe, LEmpreinte);
  EXPECT_EQ(TypeOctets(LCharge.begin(), LCharge.begin() + 48), LBloc);

  TRef<ICertificat> LPseudo = Creer<TCertificatSansAccesPfx>(TypeEmpreinteSha1{});
  AttendreErreur([&] { LPseudo->GetNom(KNomX500); }, "TCertificatSansAccesPfx : fonction non supportée");
  AttendreErreur([&] { LPseudo->Signer({}, TypeAlgorithmeEmpreinte::Sha1); },
                 "TCertificatSansAccesPfx : fonction non supportée");
}

TEST_F(GestionChiffrementRSA, ProvidersShareKeysAndCacheThem) {
  FPersistance->Empreinte = EmpreinteSha1EnChaine(FEmpreinte);
  TRef<IFournisseurChiffreurAESDepuisRSA> LServeur = Creer<TFournisseurChiffreurAESDepuisRSAServeur>(FGestion);
  TRef<IFournisseurChiffreurAESDepuisRSA> LPair = Creer<TFournisseurChiffreurAESDepuisRSAServeur>(FGestion);
  TRef<IChiffreur> LChiffreur;
  std::string LEmpreinte;
  TypeOctets LBloc;
  LServeur->GetInfosChiffrement(LChiffreur, LEmpreinte, LBloc);
  EXPECT_EQ(LEmpreinte, EmpreinteSha1EnChaine(FEmpreinte));

  TRef<IChiffreur> LRecu = LPair->GetChiffreur(LEmpreinte, LBloc);
  EXPECT_EQ(LRecu.Get(), LPair->GetChiffreur(LEmpreinte, LBloc).Get());
  const TypeOctets LMessage = {1, 2, 3, 4, 5};
  EXPECT_EQ(LRecu->Dechiffrer(LChiffreur->Chiffrer(LMessage)), LMessage);

  std::string LMinuscules = LEmpreinte;
  for (char& C : LMinuscules) C = static_cast<char>(tolower(C));
  TypeOctets LAutreBloc = LBloc;
  LAutreBloc[0] ^= 1;  // another block, so that the cache does not answer
  AttendreErreur<EConvertError>([&] { LPair->GetChiffreur(LMinuscules, LAutreBloc); }, "Valeur héxadécimale incorrecte");

  // A block whose digest part was changed is refused once unwrapped.
  TypeOctets LAltere = NouveauBlocCle();
  LAltere[40] ^= 1;
  TypeEmpreinteSha1 LEmpreinteAltere;
  const TypeOctets LEnveloppe = FGestion->Chiffrer(LAltere, false, LEmpreinteAltere);
  AttendreErreur([&] { LPair->GetChiffreur(LEmpreinte, LEnveloppe); }, "Erreur de déchiffrement");
}

}  // namespace
}  // namespace qv
