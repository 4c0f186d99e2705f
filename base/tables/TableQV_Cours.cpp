#include "base/tables/TableQV_Cours.h"

#include <algorithm>

#include "base/parametres/ParametresTemps.h"
#include "base/tables/TableQV_Contact.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Eleve.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_Ponderation.h"
#include "base/tables/TableQV_Responsable.h"
#include "base/tables/TableQV_Ressource.h"
#include "base/tables/TableQV_Site.h"
#include "base/tables/TableQV_TypologieCours.h"
#include "model/domains/Vocabulaire.h"

QV_TABLE_QV_INSTANCE(qv::TypeCours)

namespace qv {

using T = TypeCours;

TXiCours_Base::TXiCours_Base(TParametresTemps* ATemps, TXiContact*, TXiCopieUtilisateur* ACopies, TXiEleve*,
                             TXiMatiere* AMatieres, TXiPonderation* APonderations, TXiResponsable*,
                             TXiRessource* ARessources, TXiSite* ASites, TXiTypologieCours* ATypologies)
    : FTemps(ATemps), FPonderations(APonderations), FTypologies(ATypologies) {
  std::vector<TypeDeclIndex<T>> LIndex;
  for (std::vector<std::string> C : std::vector<std::vector<std::string>>{
           {"Etat", "ParenteCours"}, {"NumeroMatiere"}, {"Place"}, {"ParenteCours"}, {"Proprietaire", "Protection"},
           {"Reference"}, {"ReferenceExterne"}, {"Createur.Genre", "Createur.Numero"},
           {"DernierModifiant.Genre", "DernierModifiant.Numero"}, {"NumeroCoursCopie"}, {"NumeroPonderationApresApport"},
           {"NumeroPonderationAvantApport"}, {"NumeroPonderationT2"}, {"NumeroRessourceEchec"}, {"NumeroSite"},
           {"NumeroTypologie"}})
    LIndex.push_back(IndexNonUnique<T>(std::move(C)));
  DeclarerIndex(std::move(LIndex));

  const std::vector<std::tuple<const char*, TXiClientServeur_*, bool>> LReferences = {
      {"Proprietaire", ACopies, true},
      {"NumeroCoursCopie", this, true},
      {"NumeroMatiere", AMatieres, false},
      {"NumeroPonderationApresApport", APonderations, false},
      {"NumeroPonderationAvantApport", APonderations, false},
      {"NumeroPonderationT2", APonderations, false},
      {"NumeroRessourceEchec", ARessources, true},
      {"NumeroSite", ASites, true},
      {"NumeroTypologie", ATypologies, false}};
  std::vector<TypeDeclReference> LDecl;
  for (const auto& [C, X, LNul] : LReferences)
    if (X) LDecl.push_back(ReferenceParNumero(C, X, LNul));
  LDecl.push_back(ReferenceParGenre<TypeGenreModifiant>("Createur.Numero", "Createur.Genre", true));
  LDecl.push_back(ReferenceParGenre<TypeGenreModifiant>("DernierModifiant.Numero", "DernierModifiant.Genre", true));
  DeclarerReferences(std::move(LDecl));
}

void TXiCours::InitialiserArticle(T& ARecord) const {
  TXiCours_Base::InitialiserArticle(ARecord);
  ARecord.ParenteCours = TypeParenteCours::CoursSimple;
  ARecord.Etat = TypeEtatCours::APoser;
  ARecord.Place = FTemps ? FTemps->NombrePlacesGrille() : 0;
  ARecord.CoursMobile = false;
  ARecord.Fractionnement = TypeGenreFractionnement::SansSuperposition;
  ARecord.NumeroMatiere = 1;
  const uint32_t LPonderation = FPonderations ? FPonderations->NumeroPonderationReference : 0;
  ARecord.NumeroPonderationAvantApport = ARecord.NumeroPonderationApresApport = ARecord.NumeroPonderationT2 = LPonderation;
  ARecord.NumeroTypologie = FTypologies ? FTypologies->FNumeroTypologieAucune : 0;
  ARecord.Protection = TypeProtectionAcces::AccesLibre;
  ARecord.NumeroSite = 0;  // a new course has no site of its own
  ARecord.Persistance = epBase;
  ARecord.NumeroCoursCopie = 0;
  ARecord.Memo.clear();
  ARecord.Reference.clear();
  ARecord.ReferenceExterne.clear();
  ARecord.CoEnseignement = false;
  ARecord.AppelOblig = true;
}

bool TXiCours::EstImposeOuToujoursPose(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && (L->Etat == TypeEtatCours::Impose || L->Etat == TypeEtatCours::TjsPose);
}

bool TXiCours::EstPlace(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && EtatEstPlace(L->Etat);
}

bool TXiCours::EstDeParente(uint32_t ANumero, TypeParenteCours AParente) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && L->ParenteCours == AParente;
}

bool TXiCours::EstPersistantEnBase(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && L->Persistance == epBase;
}

bool TXiCours::EstSuperposable(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && L->Fractionnement == TypeGenreFractionnement::Superposable;
}

bool TXiCours::EstFractionnable(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && L->Fractionnement != TypeGenreFractionnement::NonFractionnable;
}

TypeDomaine TXiCours::DomaineEffectif(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return {};
  return EtatEstPlace(L->Etat) ? L->DomaineCours : L->DomainePotentiel;
}

TypeDomaine TXiCours::DomaineDuCours(uint32_t ANumero, int ASelecteur) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return {};
  if (ASelecteur == 0) return L->DomaineCours;
  if (ASelecteur == 1) return L->DomainePotentiel;
  return {};
}

TypeIntervalPlaces TXiCours::IntervallePlacesDuCours(uint32_t ANumero) const {
  TypeIntervalPlaces LIntervalle;
  if (const T* L = ArticleDeNumero(ANumero, mlNil)) LIntervalle.SetPlaces(L->Place, L->Place + L->Duree - 1);
  return LIntervalle;
}

int32_t TXiCours::NombreLignesMemo(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L || L->Memo.empty()) return 0;
  // As a string list splits text: CR LF, LF or CR ends a line; a final break opens no line.
  int32_t LLignes = 0;
  const std::string& M = L->Memo;
  for (size_t I = 0; I < M.size();) {
    ++LLignes;
    while (I < M.size() && M[I] != '\r' && M[I] != '\n') ++I;
    if (I < M.size() && M[I] == '\r') ++I;
    if (I < M.size() && M[I] == '\n') ++I;
  }
  return LLignes;
}

std::string TXiCours::MemoPourAffichageTronque(uint32_t ANumero, int AMode, int ALigne, std::string_view ASeparateur,
                                               bool& ATronque) const {
  ATronque = false;
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return {};
  return TexteMemoPourAffichage(L->Memo, AMode, ALigne, ASeparateur, ATronque);
}

std::string TXiCours::MemoPourAffichage(uint32_t ANumero, int AMode, int ALigne, std::string_view ASeparateur) const {
  bool LTronque = false;
  return MemoPourAffichageTronque(ANumero, AMode, ALigne, ASeparateur, LTronque);
}

int32_t TXiCours::CodeMobiliteFractionnement(uint32_t ANumero) const {
  // Callers give existing courses; a missing one answers 0 rather than reading nothing.
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return 0;
  return (L->CoursMobile ? 1 : 0) + (L->Fractionnement == TypeGenreFractionnement::Superposable ? 1 : 0);
}

bool TXiCours::SemainesPotentiellesSuffisantes(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return false;
  if (L->Fractionnement == TypeGenreFractionnement::NonFractionnable) return true;
  return L->ParenteCours == TypeParenteCours::CoursSimple && L->NombreSemaines <= L->DomainePotentiel.NombreCycles();
}

bool TXiCours::AuMoinsUnSuperposable(const std::vector<uint32_t>& ANumeros) const {
  return std::any_of(ANumeros.begin(), ANumeros.end(), [this](uint32_t N) { return EstSuperposable(N); });
}

std::vector<uint32_t> TXiCours::CoursPersistantsParmi(const std::vector<uint32_t>& ANumeros) const {
  std::vector<uint32_t> L;
  for (uint32_t N : ANumeros)
    if (EstPersistantEnBase(N)) L.push_back(N);
  std::sort(L.begin(), L.end());
  L.erase(std::unique(L.begin(), L.end()), L.end());
  return L;
}

std::vector<uint32_t> TXiCours::CoursDesParentes(TypeEnsembleParenteCours AParentes) const {
  std::vector<uint32_t> L;
  for (uint8_t P = 0; P < 8; ++P)
    if (AParentes.Contient(static_cast<TypeParenteCours>(P))) {
      const std::vector<uint32_t> LParente = ListePar(4, 1, &T::ParenteCours, static_cast<TypeParenteCours>(P));
      L.insert(L.end(), LParente.begin(), LParente.end());
    }
  return L;
}

int32_t TXiCours::NombreCoursDeParente(TypeParenteCours AParente) const {
  return Index(4).NombreDeCle(Cle(&T::ParenteCours, AParente), 1);
}

}  // namespace qv
