#include "base/stored/GestionnairesArticlesInitiauxQV.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/tables/TableQV_Etablissement.h"
#include "base/tables/TableQV_Site.h"
#include "base/tables/TableQV_TrajetSite.h"
#include "base/tables/TableQV_TypologieCours.h"

namespace qv {

namespace {
// Texts written into the built-in articles.
constexpr const char* KNomSitePrincipal = "Principal";
constexpr const char* KTypologiesExemples[] = {"Cours", "TD", "TP", "Option"};
}  // namespace

uint32_t TServiceTypologieCoursTable::CreerTypologie(const std::string& ANom) {
  TypeTypologieCours L;
  FTypologies->InitialiserArticle(L);
  L.Nom = ANom;
  return FTypologies->Ajouter(L);
}

void TGestionnaireArticlesInitiauxSite::CreerArticlesInitiaux(bool AVerificationSeule) {
  if (AVerificationSeule || FSites->SiteParDefaut(usTrajets) != 0) return;
  TypeSite L;
  FSites->InitialiserArticle(L);
  L.Nom = KNomSitePrincipal;
  L.Couleur = CouleurFaceBouton;
  L.EstParDefaut = true;
  FSites->Ajouter(L);
}

void TGestionnaireArticlesInitiauxTrajetSite::CreerArticlesInitiaux(bool AVerificationSeule) {
  if (AVerificationSeule) return;
  TXiSite& LSites = *FTrajets->Sites();
  const uint32_t LDefaut = LSites.SiteParDefaut(usTrajets);
  if (LDefaut == 0) return;
  std::vector<uint32_t> LAutres;
  for (uint32_t N : LSites)
    if (N != LDefaut) LAutres.push_back(N);
  for (const uint32_t LSite : LAutres)
    for (const auto& [A, B] : {std::pair{LDefaut, LSite}, std::pair{LSite, LDefaut}}) {
      if (FTrajets->TrajetDe(A, B) != 0) continue;
      TypeTrajetSite L;
      FTrajets->InitialiserArticle(L);
      L.NumeroSiteA = A;
      L.NumeroSiteB = B;
      L.DureeTrajet = 0;
      FTrajets->Ajouter(L);
    }
}

uint32_t TGestionnaireArticlesInitiauxTypologieCours::Creer(const std::string& ANom) {
  if (!FService) return 0;
  try {
    return FService->CreerTypologie(ANom);
  } catch (...) {
    // A typology that cannot be made leaves the base as it is; the checker reports the rest.
    return 0;
  }
}

void TGestionnaireArticlesInitiauxTypologieCours::CreerArticlesInitiaux(bool AVerificationSeule) {
  uint32_t LAucune = FTypologies->TypologieDeNom(KNomTypologieAucune);
  if (LAucune == 0 && !AVerificationSeule) LAucune = Creer(KNomTypologieAucune);
  if (LAucune == 0) return;
  FTypologies->DeclarerArticleInitial(LAucune);
  FTypologies->FNumeroTypologieAucune = LAucune;
}

void TGestionnaireArticlesInitiauxTypologieCours::ApresCreationArticlesInitiaux(int32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  for (const char* LNom : KTypologiesExemples)
    if (FTypologies->TypologieDeNom(LNom) == 0) Creer(LNom);
}

void TGestionnaireArticlesInitiauxEtablissement::CreerArticlesInitiaux(bool AVerificationSeule) {
  uint32_t LNumero = FEtablissements->NumeroPar(1, 1, &TypeEtablissement::RangEtablissement, 0u);
  if (LNumero == 0 && !AVerificationSeule) {
    TypeEtablissement L;
    FEtablissements->InitialiserArticle(L);
    const std::string LNom = FConfiguration ? FConfiguration->GetNomEtablissementSPR() : std::string();
    if (!LNom.empty()) L.Nom = LNom;
    LNumero = FEtablissements->Ajouter(L);
  }
  FEtablissements->NumeroEtablissementBase = LNumero;
}

}  // namespace qv
