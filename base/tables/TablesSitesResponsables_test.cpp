// The operations of the guardians (same address on clear texts, identifier lookups, clear
// e-mail) and the constants of the teacher statuses and sites, checked against Python.
#include <cstdlib>
#include <sstream>

#include <unicode/uloc.h>

#include "base/tables/TablesEssai_test.h"
#include "core/base/Comparaisons.h"
#include "core/base/GestionIcu.h"
#include "core/crypto/OutilExterne_test.h"

namespace qv::essai_tables {
namespace {

struct TResponsables : ::testing::Test {
  TEnvironnementEssai E{{teResponsable}};
  TXiResponsable& R = *E.Base().FResponsables;
  TypeChaineChiffree C(const std::string& A) { return E.Base().ChiffrerChaine(A); }
  // A value as a stored file or a client may hold it: enciphered with its blanks, where a
  // value made here is trimmed first.
  TypeChaineChiffree TelQuel(const std::string& A) {
    TypeOctets L(4, 0);
    L.insert(L.end(), A.begin(), A.end());
    return TypeChaineChiffree::CreateValChiffree(E.Base().ChiffreurBase()->GetChiffreur(KGenreChiffreurEcriture)->Chiffrer(L));
  }
  uint32_t Responsable(const std::string& ANom, std::initializer_list<std::string> ALignes, const std::string& ACodePostal,
                       uint32_t AVille = 0, uint32_t APays = 0, uint32_t AProvince = 0, bool ACodeTelQuel = false) {
    TypeResponsable L;
    L.Nom = ANom;
    TypeChaineChiffree TypeAdresse::*KLignes[] = {&TypeAdresse::Adresse1, &TypeAdresse::Adresse2, &TypeAdresse::Adresse3,
                                                  &TypeAdresse::Adresse4};
    size_t I = 0;
    for (const std::string& LLigne : ALignes) L.Adresse.*KLignes[I++] = C(LLigne);
    L.Adresse.CodePostal = ACodeTelQuel ? TelQuel(ACodePostal) : C(ACodePostal);
    L.Adresse.Ville = AVille;
    L.Adresse.NumeroPays = APays;
    L.Adresse.NumeroProvince = AProvince;
    return R.Ajouter(L);
  }
};

// Under the comparison of the system and, French being the user's locale, under ICU's.
TEST_F(TResponsables, MemeAdresseSurLesTextesEnClair) {
  const uint32_t LPays = E.Base().FPays->Ajouter({0, "FR", "France", "française"});
  const uint32_t LAutrePays = E.Base().FPays->Ajouter({0, "BE", "Belgique", "belge"});
  const uint32_t LProvince = E.Base().FProvinces->Ajouter({0, "Rhône"});
  for (const bool LParIcu : {false, true}) {
    SCOPED_TRACE(LParIcu ? "ICU" : "system");
    TRef<IGestionIcu> LIcu;
    if (LParIcu) {
      UErrorCode LStatut = U_ZERO_ERROR;
      const std::string LAncienne = uloc_getDefault();
      uloc_setDefault("fr_FR", &LStatut);
      LIcu = Creer<TGestionIcu>();
      uloc_setDefault(LAncienne.c_str(), &LStatut);
      ASSERT_TRUE(LIcu->EstChargee());
    }
    const std::string LMode = LParIcu ? "ICU" : "";
    const uint32_t LRef = Responsable("A" + LMode, {"12 rue de l'Église", "Bât. B"}, "69001", 0, LPays);
    struct TCas {
      const char* Nom;
      std::initializer_list<std::string> Lignes;
      std::string CodePostal;
      uint32_t Pays;
      uint32_t Province;
      bool Meme;
      bool CodeTelQuel = false;
    };
    const TCas KCas[] = {
        {"case and blanks around a line", {"  12 RUE DE L'ÉGLISE\t", "bât. b"}, "69001", LPays, 0, true},
        {"another province", {"12 rue de l'Église", "Bât. B"}, "69001", LPays, LProvince, true},
        {"another country", {"12 rue de l'Église", "Bât. B"}, "69001", LAutrePays, 0, false},
        {"another line", {"12 rue de l'Église", "Bât. C"}, "69001", LPays, 0, false},
        {"a missing line", {"12 rue de l'Église"}, "69001", LPays, 0, false},
        {"a postcode stored with a leading space", {"12 rue de l'Église", "Bât. B"}, " 69001", LPays, 0, false, true},
        {"a postcode stored with a trailing space", {"12 rue de l'Église", "Bât. B"}, "69001 ", LPays, 0, false, true},
        {"a postcode typed with a leading space", {"12 rue de l'Église", "Bât. B"}, " 69001", LPays, 0, true},
        {"a postcode stored as typed", {"12 rue de l'Église", "Bât. B"}, "69001", LPays, 0, true, true},
        {"another postcode", {"12 rue de l'Église", "Bât. B"}, "69002", LPays, 0, false},
        {"a line with a leading space", {" 12 rue de l'Église", " Bât. B"}, "69001", LPays, 0, true},
    };
    int I = 0;
    for (const TCas& K : KCas) {
      SCOPED_TRACE(K.Nom);
      const uint32_t N = Responsable("B" + LMode + std::to_string(I++), K.Lignes, K.CodePostal, 0, K.Pays, K.Province,
                                   K.CodeTelQuel);
      EXPECT_EQ(R.MemeAdresse(LRef, N), K.Meme);
      EXPECT_EQ(R.MemeAdresse(N, LRef), K.Meme);
    }
    EXPECT_TRUE(R.MemeAdresse(LRef, LRef));
    EXPECT_FALSE(R.MemeAdresse(LRef, 999));
    EXPECT_FALSE(R.MemeAdresse(999, LRef));
  }
}

TEST_F(TResponsables, IdentifiantEtCourriel) {
  TypeResponsable L;
  L.Nom = "Sans";
  const uint32_t LSans = R.Ajouter(L);
  L.Nom = "Avec";
  L.Identifiant = C("c.durand");
  L.EMail = C("\t c.durand@exemple.fr \n");
  const uint32_t LAvec = R.Ajouter(L);
  EXPECT_EQ(R.NumeroDeIdentifiant({}), 0u) << "even though a guardian has no identifier";
  EXPECT_EQ(R.NumeroDeIdentifiant(C("c.durand")), LAvec);
  EXPECT_EQ(R.NumeroDeIdentifiant(C("x")), 0u);
  EXPECT_EQ(R.EMailEnClair(LAvec), "c.durand@exemple.fr");
  EXPECT_EQ(R.EMailEnClair(LSans), "");
  EXPECT_NE(R.GetArticle(LAvec).EMail, TypeChaineChiffree{}) << "stored enciphered";
}

// The constants of the defaults against Python's own encodings.
TEST(ConstantesTables, SelonPython) {
  const std::string LPython = test::EnTexte(test::ExecuterOutil(
      "python3 -c 'import struct; print(struct.unpack(\"<Q\", struct.pack(\"<d\", 35 / 24))[0], 0xFF00000F)'"));
  std::istringstream LValeurs(LPython);
  uint64_t LQuotiteHebdo = 0, LCouleur = 0;
  ASSERT_TRUE(LValeurs >> LQuotiteHebdo >> LCouleur);
  EXPECT_EQ(DoubleEnBits(TXiStatutProfesseur::KQuotiteHebdoParDefaut), LQuotiteHebdo);
  EXPECT_EQ(uint64_t{CouleurFaceBouton}, LCouleur);
}

}  // namespace
}  // namespace qv::essai_tables
