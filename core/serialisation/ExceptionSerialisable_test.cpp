#include "core/serialisation/ExceptionSerialisable.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/base/InformationApplicationEssai_test.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/serialisation/BinaryFormatter.h"

namespace qv {
namespace {

std::string Hexa(const std::string& AOctets) {
  std::string L;
  for (unsigned char C : AOctets) L += fmt::format("{:02X} ", C);
  return L;
}

TEST(ExceptionSerialisable, UneExceptionOrdinaireVoyageCommeExceptionRendueSerialisable) {
  const std::string O = ExceptionEnOctets(EConvertError("x"));
  EXPECT_EQ(O.size(), 54u);
  EXPECT_EQ(O.substr(0, 32), std::string("\x1C\0\0\0EEXCEPTIONRENDUESERIALISABLE", 32));
  EXPECT_EQ(O.substr(32), std::string("\x01\0\0\0x\x0D\0\0\0EConvertError", 22));

  std::unique_ptr<EExceptionSerialisable> E = ExceptionDepuisOctets(O);
  auto* R = dynamic_cast<EExceptionRendueSerialisable*>(E.get());
  ASSERT_NE(R, nullptr);
  EXPECT_EQ(R->Message(), "x");
  EXPECT_EQ(R->NomClasseExceptionOrigine(), "EConvertError");
}

TEST(ExceptionSerialisable, ClasseEtDonneesSontRecreesChezLAppelant) {
  struct TCas {
    std::function<void()> Lever;
    std::function<void(EExceptionSerialisable&)> Verifier;
  };
  const std::vector<TCas> LCas = {
      {[] { throw EExceptionSerialisableAvecTitre("M", "T"); },
       [](EExceptionSerialisable& E) { EXPECT_EQ(dynamic_cast<EExceptionSerialisableAvecTitre&>(E).Titre(), "T"); }},
      {[] { throw EExceptionGestionFichierADistance("M", "T"); },
       [](EExceptionSerialisable& E) { EXPECT_EQ(dynamic_cast<EExceptionGestionFichierADistance&>(E).Titre(), "T"); }},
      {[] { throw EExceptionGFADDemandeEnregistrerSous("", "Enregistrer la base au nouveau format sous"); },
       [](EExceptionSerialisable& E) {
         EXPECT_EQ(dynamic_cast<EExceptionGFADDemandeEnregistrerSous&>(E).Titre(), "Enregistrer la base au nouveau format sous");
         EXPECT_EQ(E.Message(), "");
       }},
      {[] { throw EExceptionAbandonPourRecuperationBackup("sauvegarde.zip", nullptr); },
       [](EExceptionSerialisable& E) {
         EXPECT_EQ(dynamic_cast<EExceptionAbandonPourRecuperationBackup&>(E).NomFichierBackup(), "");
       }},
      {[] {
         EExceptionAbandonLecture L(CausePreRenseignee, nullptr);
         L.AffecterMessageEtTitre("M", "T");
         throw L;
       },
       [](EExceptionSerialisable& E) {
         auto& A = dynamic_cast<EExceptionAbandonLecture&>(E);
         EXPECT_EQ(A.Cause(), CausePreRenseignee);
         EXPECT_EQ(A.Titre(), "T");
         EXPECT_EQ(A.Message(), "M");
       }},
  };
  for (const TCas& C : LCas) {
    std::string O;
    try {
      C.Lever();
    } catch (const std::exception& E) {
      O = ExceptionEnOctets(E);
    }
    std::unique_ptr<EExceptionSerialisable> E = ExceptionDepuisOctets(O);
    ASSERT_TRUE(E);
    C.Verifier(*E);
    // Raised again with its own class.
    EXPECT_THROW(E->Lever(), EExceptionSerialisable);
  }
}

TEST(ExceptionSerialisable, EResultatPorteSonResultat) {
  EResultat LSansResultat(nullptr);
  LSansResultat.SetMessage("garde");
  EXPECT_TRUE(Hexa(ExceptionEnOctets(LSansResultat)).ends_with("05 00 00 00 67 61 72 64 65 03 00 00 00 4E 49 4C "));
  auto L = ExceptionDepuisOctets(ExceptionEnOctets(LSansResultat));
  EXPECT_EQ(L->Message(), "garde");
  EXPECT_FALSE(dynamic_cast<EResultat&>(*L).GetResultat());

  TRef<IResultat> R = InterfaceDe<IResultat>(Creer<TErreur>("du résultat"));
  EResultat LAvec(R);
  LAvec.SetMessage("différent");
  auto L2 = ExceptionDepuisOctets(ExceptionEnOctets(LAvec));
  EXPECT_EQ(L2->Message(), "du résultat");

  TRef<IResultat> LParent = InterfaceDe<IResultat>(Creer<TErreur>("parent"));
  LAvec.AjouterResultatParent(LParent);
  EXPECT_EQ(LAvec.Message(), "parent");
  EXPECT_EQ(LAvec.GetResultat()->GetResultats()[0]->GetMessage(), "du résultat");

  std::unique_ptr<Exception> LCreee(R->CreerException());
  EXPECT_NE(dynamic_cast<EResultat*>(LCreee.get()), nullptr);
  std::unique_ptr<Exception> LAnnulation(InterfaceDe<IResultat>(Creer<TErreurAnnulation>("stop"))->CreerException());
  EXPECT_NE(dynamic_cast<EResultatAnnulation*>(LAnnulation.get()), nullptr);
  EXPECT_EQ(LAnnulation->Message(), "stop");
}

using TInformation = test::TInformationApplicationEssai<>;

TEST(ExceptionSerialisable, MessagesDAbandonDeLecture) {
  EExceptionAbandonLecture LSilence(ResterSilencieux, nullptr);
  LSilence.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(LSilence.Message(), "");
  EXPECT_EQ(LSilence.Titre(), "");
  EExceptionAbandonLecture LPreRenseignee(CausePreRenseignee, nullptr);
  LPreRenseignee.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(LPreRenseignee.Titre(), "Lecture de la base impossible");
  EXPECT_EQ(LPreRenseignee.Message(), "Lecture de ce fichier de données impossible !");

  TInformation* I = Creer<TInformation>();
  TRef<IInterface> LGarde = EnInterface(I);
  // A version and an address from a peer: never format text, escaped in the HTML link.
  EExceptionAbandonLectureVersionUlterieure V(*I, TypeVersion{{2027, 1}}, "https://x/?a=1&b=<%s>", false, false, nullptr);
  V.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(V.Titre(), "Mettez à jour QvServer !");
  EXPECT_EQ(V.Message(),
            "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de QvServer 2027.1 "
            "(<a href=\"https://x/?a=1&amp;b=&lt;%s&gt;\">https://x/?a=1&amp;b=&lt;%s&gt;</a>)");
  EExceptionAbandonLectureVersionUlterieure M(*I, TypeVersion{{2027}}, "", true, true, nullptr);
  M.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(M.Titre(), "Mettez à jour votre version de consultation de QvServer !");
  EXPECT_EQ(M.Message(), "Pour pouvoir ouvrir cette base, vous devez installer la dernière version de QvServer 2027 (Assistance > Mise à jour...)");

  auto L = ExceptionDepuisOctets(ExceptionEnOctets(M));
  auto& LRelue = dynamic_cast<EExceptionAbandonLectureVersionUlterieure&>(*L);
  LRelue.DeterminerMessageEtTitreSelonCause();
  EXPECT_EQ(LRelue.Message(), M.Message());
  EXPECT_EQ(LRelue.Cause(), VersionUlterieure);
}

TEST(ExceptionSerialisable, DesOctetsQuiNeSontPasUneExceptionSontRefuses) {
  TRef<IResultat> R = InterfaceDe<IResultat>(Creer<TErreur>("pas une exception"));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  F->EcrireInterface(R.Get(), TFSTout::Instance());
  const std::string LResultat = static_cast<TFluxMemoire&>(F->GetStream()).EnChaine();
  EXPECT_THROW(ExceptionDepuisOctets(LResultat), EReadError);
  try {
    ExceptionDepuisOctets(std::string("\x05\0\0\0TRUCS", 9));
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Les méta-informations de nom \"TRUCS\" sont incomplètes ou manquantes.");
  }
  // Cut short after its class name: an error, and nothing left behind (the sanitizer
  // would report the half-read exception).
  const std::string LCoupe = ExceptionEnOctets(EExceptionSerialisableAvecTitre("M", "T"));
  EXPECT_THROW(ExceptionDepuisOctets(LCoupe.substr(0, LCoupe.size() - 2)), EReadError);
}

// An independent reader (Python's struct and uuid) decodes what we wrote.
TEST(ExceptionSerialisable, UnLecteurIndependantDecodeLaFormeBinaire) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  F->EcrireBoolean(true);
  F->EcrireShortInt(-5);
  F->EcrireSmallInt(-300);
  F->EcrireInteger(-70000);
  F->EcrireInt64(-5000000000);
  F->EcrireByte(200);
  F->EcrireWord(60000);
  F->EcrireCardinal(4000000000u);
  F->EcrireUInt64(18000000000000000000ull);
  F->EcrireSingle(0.5f);
  F->EcrireDouble(3.25);
  F->EcrireDateTime(45000.5);
  F->EcrireChar(u'é');
  F->EcrireString("Zoé ✓");
  F->EcrireGuid(TGUID::De("{00112233-4455-6677-8899-AABBCCDDEEFF}"));
  F->EcrireBytes({0, 255, 7});
  TRef<IResultat> A = InterfaceDe<IResultat>(Creer<TErreur>("A"));
  A->AjouterResultat(InterfaceDe<IResultat>(Creer<TErreurAnnulation>("B")));
  F->EcrireInterface(A.Get(), TFSTout::Instance());
  EExceptionSerialisableAvecTitre E("message", "titre");
  F->EcrireInterface(static_cast<IFSTout*>(&E), TFSTout::Instance());

  const auto LFichier = std::filesystem::temp_directory_path() / fmt::format("qv_binaire_{}.bin", ::getpid());
  std::ofstream(LFichier, std::ios::binary) << static_cast<TFluxMemoire&>(F->GetStream()).EnChaine();
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/core/serialisation/testdata/decodeur_binaire.py";
  std::string LSortie;
  if (FILE* P = ::popen(("python3 " + LScript + " " + LFichier.string()).c_str(), "r")) {
    char T[512];
    while (std::fgets(T, sizeof T, P)) LSortie += T;
    EXPECT_EQ(::pclose(P), 0);
  }
  std::filesystem::remove(LFichier);
  EXPECT_EQ(LSortie,
            "True -5 -300 -70000 -5000000000\n"
            "200 60000 4000000000 18000000000000000000\n"
            "0.5 3.25 45000.5\n"
            "é Zoé ✓ {00112233-4455-6677-8899-AABBCCDDEEFF}\n"
            "[0, 255, 7]\n"
            "TERREUR A\n"
            "  TERREURANNULATION B\n"
            "EEXCEPTIONSERIALISABLEAVECTITRE message titre\n"
            "fin\n");
}

}  // namespace
}  // namespace qv
