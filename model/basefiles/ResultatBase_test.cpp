#include "model/basefiles/ResultatBase.h"

#include <gtest/gtest.h>

#include <map>

#include "core/base/OptionsLibrairies.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {
namespace essai_resultats {
struct TypeSalle {
  uint32_t Cle = 0;
};
QV_ENREGISTREMENT(TypeSalle, Cle)
}  // namespace essai_resultats

namespace {

using namespace essai_resultats;

// Article 1 is the default article of this table.
class TTableSalles : public TXi<TypeSalle> {
public:
  bool PeutModifierArticle(uint32_t N) override { return N != 1; }
  bool PeutSupprimerArticle(uint32_t N) override { return N != 1; }
};

// Idents are the numbers plus 100; number 9 has lost its ident.
class TTableIdents : public TObjet, public ITableOperationTableau {
public:
  std::string NomPersistance() override { return "Salles"; }
  uint32_t IdentDeNumero(uint32_t N) override { return N == 9 || N == 0 ? 0 : N + 100; }
  uint32_t IdentDeNumeroExistant(uint32_t N) override {
    if (N == 9) throw EExceptionArticleInexistant(nullptr, N);
    return IdentDeNumero(N);
  }
  uint32_t NumeroDeIdentExistant(uint32_t I) override {
    if (I != 0 && I <= 100) throw EExceptionArticleInexistant(nullptr, I);
    return I == 0 ? 0 : I - 100;
  }
};

class TDonneeSalles : public TDonneeFichierBase {
public:
  std::string NomDonnee() const override { return "Salles"; }
  std::string NomClasseDonnee() const override { return "TZudXi"; }
  void EcrireContenu(IFormatter&) override {}
  TRef<IResultat> LireContenu(IFormatter&, int64_t) override { return nullptr; }
};

TRef<IResultat> Nouveau(TObjetInterfacable* AObjet) { return InterfaceDe<IResultat>(AObjet); }

// An array operation as the services run it: AEchecs gives the result of the failing numbers.
TRef<IResultat> Operation(const std::vector<uint32_t>& ANumeros, TypeOptionOperationTableau AOption,
                          const std::map<uint32_t, TRef<IResultat>>& AEchecs) {
  TRef<IEditionResultatOperationTableau> L = ResultatModificationTableauPartielle(false);
  for (uint32_t N : ANumeros) {
    const auto LEchec = AEchecs.find(N);
    try {
      if (LEchec != AEchecs.end()) throw EResultat(LEchec->second);
      L->AjouterSucces({N});
    } catch (const std::exception& E) {
      if (!L->AjouterException(E, N, AOption)) throw;
    }
  }
  return L->GetResultat(AOption);
}

TEST(ResultatOperationTableau, UnTableauVideNeDitRienSaufSiOnLeDemande) {
  EXPECT_FALSE(Operation({}, OOT_AnnulerSiErreur, {}));
  EXPECT_FALSE(Operation({}, OOT_ContinuerSiErreur, {}));
  TRef<IResultatOperationTableau> R = Interroger<IResultatOperationTableau>(Operation({}, OOT_ContinuerSiErreurRetourSucces, {}));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbSucces(), 0);
  EXPECT_TRUE(R->GetNumerosEnEchec().empty());
  EXPECT_TRUE(R->GetNumerosAnnules().empty());
  EXPECT_EQ(R->GetMessage(), "Erreur(s) lors de la modification d'un tableau d'articles");
}

TEST(ResultatOperationTableau, UnRefusDeDroitsEstUnEchecEtUneAnnulation) {
  TRef<IResultat> LDroits = Nouveau(Creer<TResultatBaseDroitsInsuffisants>());
  TRef<IResultatOperationTableau> R =
      Interroger<IResultatOperationTableau>(Operation({4, 5, 6}, OOT_ContinuerSiErreur, {{5, LDroits}}));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbSucces(), 2);
  EXPECT_EQ(R->GetNumerosEnEchec(), std::vector<uint32_t>{5});
  EXPECT_EQ(R->GetNumerosAnnules(), std::vector<uint32_t>{5});
  EXPECT_EQ(R->NbResultats(), 1);
  EXPECT_TRUE(R->EstUneErreur());
  EXPECT_FALSE(R->EstUneAnnulation());
  EXPECT_TRUE(Interroger<IResultatDroitsInsuffisant>(R->GetResultats().at(0)));
}

TEST(ResultatOperationTableau, ToutAnnuleDevientUneExceptionDAnnulation) {
  TRef<IResultat> LDroits = Nouveau(Creer<TResultatBaseDroitsInsuffisants>());
  TRef<IResultat> R = Operation({1, 2}, OOT_ContinuerSiErreur, {{1, LDroits}, {2, LDroits}});
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstUneAnnulation());
  std::unique_ptr<Exception> E(R->CreerException());
  EXPECT_TRUE(dynamic_cast<EResultatAnnulation*>(E.get()));
}

TEST(ResultatOperationTableau, LaPremiereErreurArreteSiOnLeVeut) {
  TRef<IResultat> LRefus = Nouveau(Creer<TResultatBaseSuppressionElementImpossible>());
  EXPECT_THROW(Operation({1, 2, 3}, OOT_AnnulerSiErreur, {{2, LRefus}}), EResultat);
}

TEST(ResultatOperationTableau, UneExceptionSansResultatGardeSonMessage) {
  TRef<IEditionResultatOperationTableau> L = ResultatCreationTableauPartielle(false);
  const std::runtime_error LPanne("panne de courant");
  EXPECT_FALSE(L->AjouterExceptionAvecResultat(LPanne, 3, OOT_ContinuerSiErreur));
  EXPECT_TRUE(L->AjouterException(LPanne, 3, OOT_ContinuerSiErreur));
  TRef<IResultatOperationTableau> R = Interroger<IResultatOperationTableau>(L->GetResultat(OOT_ContinuerSiErreur));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetResultats().at(0)->GetMessage(), "panne de courant");
  EXPECT_EQ(R->GetNumerosEnEchec(), std::vector<uint32_t>{3});
  EXPECT_TRUE(R->GetNumerosAnnules().empty());
}

// Numbers travel as idents of the table and come back as numbers.
TEST(ResultatOperationTableau, LesNumerosVoyagentEnIdents) {
  std::unique_ptr<TTableIdents, TLibererObjet> LTable(Creer<TTableIdents>());
  auto Ecrire = [&](bool ATolerance) {
    TRef<IEditionResultatOperationTableau> L = ResultatSuppressionTableauPartielle(ATolerance);
    L->SetTable(LTable.get());
    L->AjouterResultatElement(Nouveau(Creer<TResultatBaseDroitsInsuffisants>()), 7, OOT_ContinuerSiErreur);
    L->AjouterResultatElement(Nouveau(Creer<TResultatBaseSuppressionElementImpossible>()), 9, OOT_ContinuerSiErreur);
    L->AjouterSucces({1, 2});
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
    F->EcrireInterface(L.Get(), TFSTout::Instance());
    return F->GetStream().Taille() > 0 ? static_cast<TFluxMemoire&>(F->GetStream()).EnChaine() : std::string();
  };
  EXPECT_THROW(Ecrire(false), EExceptionArticleInexistant);
  const std::string LOctets = Ecrire(true);

  TFluxMemoire LFlux(LOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  auto* LContexteObjet = Creer<TContexteSerialisation>();
  TRef<IContexteSerialisation> LRefContexte = InterfaceDe<IContexteSerialisation>(LContexteObjet);
  LRefContexte->SetObjet("Salles", LTable.get());
  F->SetContexte(LRefContexte);
  TRef<IResultatOperationTableau> R = Interroger<IResultatOperationTableau>(F->LireInterface(TFSTout::Instance()));
  ASSERT_TRUE(R);
  EXPECT_EQ(R->NbSucces(), 2);
  EXPECT_EQ(R->GetNumerosAnnules(), std::vector<uint32_t>{7});
  // Number 9 had no ident: it travelled as 0, which stays 0.
  EXPECT_EQ(R->GetNumerosEnEchec(), (std::vector<uint32_t>{7, 0}));
  EXPECT_EQ(R->NbResultats(), 2);
  EXPECT_EQ(R->GetMessage(), "Erreur(s) lors de la suppression d'un tableau d'articles");

  // A reader whose base has no such table cannot read it.
  TFluxMemoire LFlux2(LOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> G(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux2, false));
  EXPECT_ANY_THROW(G->LireInterface(TFSTout::Instance()));
}

TEST(ResultatBase, UnRefusParIndexNommeSaTableEnDebug) {
  TDonneeSalles LSalles;
  const bool LDebug = GOptionsLibrairies.debug;
  struct Cas {
    const char* Nom;
    TRef<IResultat> Resultat;
    bool Debug;
    std::string Message;
    bool Annulation;
  };
  const Cas LCas[] = {
      {"création, sans debug", Nouveau(Creer<TResultatBaseCreationImpossible>(&LSalles, nullptr, "Index unique Nom")), false,
       "Cet article existe déjà", true},
      {"création, debug", Nouveau(Creer<TResultatBaseCreationImpossible>(&LSalles, nullptr, "Index unique Nom")), true,
       "Cet article existe déjà: Index unique Nom (Salles)", true},
      {"modification, debug, sans table",
       Nouveau(Creer<TResultatBaseModificationImpossible>(nullptr, nullptr, "Index unique Code")), true,
       "Modification impossible: Index unique Code (" "???" ")", true},
      {"modification sans crochet, debug", Nouveau(Creer<TResultatBaseModificationImpossible>(&LSalles, nullptr, "")), true,
       "Modification impossible", false},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    GOptionsLibrairies.debug = C.Debug;
    EXPECT_EQ(C.Resultat->GetMessage(), C.Message);
    EXPECT_TRUE(C.Resultat->EstUneErreur());
    EXPECT_EQ(C.Resultat->EstUneAnnulation(), C.Annulation);
  }
  GOptionsLibrairies.debug = LDebug;
}

TEST(ResultatBase, LeTexteDuCrochetVoyage) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  TRef<IResultat> LEcrit = Nouveau(Creer<TResultatBaseCreationImpossible>(nullptr, nullptr, "Index unique Nom"));
  F->EcrireInterface(LEcrit.Get(), TFSTout::Instance());
  F->GetStream().SetPosition(0);
  TRef<IResultat> LLu = Interroger<IResultat>(F->LireInterface(TFSTout::Instance()));
  ASSERT_TRUE(LLu);
  EXPECT_TRUE(LLu->EstUneAnnulation());
}

TEST(ResultatBase, LArticleParDefautEstProtege) {
  std::unique_ptr<TTableSalles, TLibererObjet> LTable(Creer<TTableSalles>());
  LTable->Ajouter(TypeSalle{1});
  LTable->Ajouter(TypeSalle{2});
  EXPECT_THROW(VerifierArticleNonParDefautModification(nullptr, *LTable, 0), EExceptionArticleInexistant);
  EXPECT_THROW(VerifierArticleNonParDefautSuppression(nullptr, *LTable, 7), EExceptionArticleInexistant);
  try {
    VerifierArticleNonParDefautSuppression(nullptr, *LTable, 1);
    ADD_FAILURE() << "l'article par défaut a été accepté";
  } catch (const EResultat& E) {
    EXPECT_EQ(const_cast<EResultat&>(E).GetResultat()->GetMessage(),
              "Le traitement n'est pas autorisé sur un article par défaut");
  }
  EXPECT_NO_THROW(VerifierArticleNonParDefautModification(nullptr, *LTable, 2));
}

}  // namespace
}  // namespace qv
