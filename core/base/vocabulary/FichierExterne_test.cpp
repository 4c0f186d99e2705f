#include "core/base/vocabulary/FichierExterne.h"

#include <gtest/gtest.h>

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {
namespace {

TRef<IResultat> Resultat(TypeCompteRenduActionFichierExterne ACompteRendu, const std::string& ADetail) {
  return InterfaceDe<IResultat>(Creer<TResultatFichierExterne>(ACompteRendu, ADetail));
}

TRef<IResultat> AllerRetour(const TRef<IResultat>& AResultat) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> E(Creer<TBinaryFormatter>());
  E->EcrireInterface(AResultat.Get(), TFSTout::Instance());
  TFluxMemoire LFlux(static_cast<TFluxMemoire&>(E->GetStream()).EnChaine());
  std::unique_ptr<TBinaryFormatter, TLibererObjet> L(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  return Interroger<IResultat>(L->LireInterface(TFSTout::Instance(), &TResultat::ClasseStatique()));
}

TEST(FichierExterne, MessagesDesResultats) {
  const auto LVerrouille = Resultat(CRFEX_FichierVerrouille, "cours.pdf");
  EXPECT_EQ(LVerrouille->GetMessage(), "Le fichier externe est utilisé par un autre processus (cours.pdf)");
  EXPECT_TRUE(LVerrouille->EstUneErreur());
  EXPECT_EQ(Resultat(CRFEX_OK, "")->GetMessage(), "Succès");
  EXPECT_FALSE(Resultat(CRFEX_OK, "x")->EstUneErreur());
  EXPECT_EQ(Resultat(static_cast<TypeCompteRenduActionFichierExterne>(42), "")->GetMessage(), "Erreur indéterminée");
}

TEST(FichierExterne, AllerRetourEtDeclenchement) {
  const TRef<IResultat> LRelu = AllerRetour(Resultat(CRFEX_ErreurCopieFlux, "flux"));
  ASSERT_TRUE(LRelu);
  EXPECT_EQ(Interroger<IResultatFichierExterne>(LRelu)->GetCompteRendu(), CRFEX_ErreurCopieFlux);
  EXPECT_EQ(LRelu->GetMessage(), "Erreur de copie de flux (flux)");
  try {
    DeclencherResultatFichierExterne(CRFEX_ArticleInexistant, "");
    FAIL();
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), "L'article n'existe pas dans la base");
  }
}

TEST(FichierExterne, RepertoiresEtSubstitutions) {
  TInfosGenreFichierExterne L;
  L.FRepertoireRacinePrincipal = "/srv/base/";
  L.FRepertoiresRacinePrincipauxAlternatifs = {"/mnt/a", "/mnt/b/"};
  L.FSousRepertoireGenre = "Photos";
  EXPECT_EQ(L.GetRepertoireRacine(), "/srv/base/Photos");
  EXPECT_EQ(L.GetRepertoireRacineAlternatifs(), (std::vector<std::string>{"/mnt/a/Photos", "/mnt/b/Photos"}));

  TSubstitutionParDomaine S(TypeDomaine(0b1110));  // cycles 1 to 3
  S.SetSubstitution(7, TypeDomaine(0b110000), 99);  // disjoint: nothing
  EXPECT_EQ(S.NbSubstitutions(), 0u);
  S.SetSubstitution(7, TypeDomaine(0b11100), 5);  // cycles 2 to 4, kept on 2 and 3
  ASSERT_NE(S.GetSubstitution(7), nullptr);
  EXPECT_EQ(S.GetSubstitution(7)->GetValeur(3), 5u);
  EXPECT_EQ(S.GetSubstitution(7)->GetValeur(4), 0u);
  EXPECT_EQ(S.GetSubstitution(7)->GetValeur(1), 0u);
}

}  // namespace
}  // namespace qv
