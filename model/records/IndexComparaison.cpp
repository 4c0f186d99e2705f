#include "model/records/IndexComparaison.h"

#include <algorithm>

#include "core/base/OptionsLibrairies.h"
#include "model/records/NomsFichiersSauvegarde.h"

namespace qv {

namespace {
int32_t Signe(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
}  // namespace

TypeModeIndex FiltreChampBooleen(const TCustomXi& AXi, const std::string& AChamp, bool AUnique) {
  if (AChamp.empty()) return ProcModeIndex(AUnique);
  const bool LInverse = AChamp[0] == '!';
  const std::string LNom = LInverse ? AChamp.substr(1) : AChamp;
  const TInfoChamp* LChamp = AXi.InfosChamps().GetInfoChamp(LNom);
  if (!LChamp) throw EArgumentInvalide("Champ inconnu : " + LNom);
  auto* LFiltre = Creer<TFiltreChampBool>();
  LFiltre->FOffset = LChamp->Offset();
  const TypeModeIndexation LIndexe = AUnique ? modeUnique : modeNonUnique;
  LFiltre->FVals[0] = LInverse ? LIndexe : modeNonIndexe;
  LFiltre->FVals[1] = LInverse ? modeNonIndexe : LIndexe;
  return {[LFiltre](const void* A) { return LFiltre->Filtrer(A); }, modeNonUnique, LFiltre};
}

TIndexComparaison_::TIndexComparaison_(TCustomXi* AXi, std::unique_ptr<TComparateurChamps> AComparateur,
                                       TypeModeIndex AMode)
    : TIndexXi(AXi, nullptr, nullptr), FModeIndex(std::move(AMode)), FComparateurChamps(std::move(AComparateur)) {
  const TComparateurChamps* C = FComparateurChamps.get();
  FComparateur = [C](const void* A, const void* B, int32_t N) { return C->ComparerArticles(A, B, N); };
  FChamps = C->GetChamps();
  Initialiser();
}

TIndexComparaison_::TIndexComparaison_(TCustomXi* AXi, std::vector<const TInfoChamp*> AChamps,
                                       TComparateurContenu_ AComparateur, TObjet* AObjetPossede, TypeModeIndex AMode)
    : TIndexXi(AXi, std::move(AComparateur), AObjetPossede), FChamps(std::move(AChamps)), FModeIndex(std::move(AMode)) {
  Initialiser();
}

TIndexComparaison_::~TIndexComparaison_() {
  if (FModeIndex.Filtre != this) TObjet::Liberer(FModeIndex.Filtre);
}

void TIndexComparaison_::Initialiser() {
  FListe.reset(Creer<TListeTrieeParNumeros>(32, [this](uint32_t A, uint32_t B) { return ComparerNumeros(A, B); }));
  FEnAttente.reset(Creer<BTreeSet>(32));
  FXi->AjouterHook(this);
  for (uint32_t N : *FXi)
    if (EstUniforme() || Mode(Contenu(N)) != modeNonIndexe) FListe->Add(N);
  if (GOptionsLibrairies.xi.verifindexes) VerifierTri();
}

void TIndexComparaison_::AffecterModeIndex(TypeModeIndex AMode) {
  if (FModeIndex.Filtre != AMode.Filtre && FModeIndex.Filtre != this) TObjet::Liberer(FModeIndex.Filtre);
  FModeIndex = std::move(AMode);
  PlacerEnAttente();
}

int32_t TIndexComparaison_::ComparerAvec(uint32_t AK, const void* AContenu, TypeModeIndexation AMode,
                                         uint32_t ANumero) const {
  const void* LK = Contenu(AK);
  if (const int32_t C = FComparateur(LK, AContenu, 0)) return C;
  if (const int32_t C = Signe(Mode(LK), AMode)) return C;
  return Signe(AK, ANumero);
}

int32_t TIndexComparaison_::ComparerNumeros(uint32_t A, uint32_t B) const {
  if (A == B) return 0;
  return ComparerAvec(A, Contenu(B), Mode(Contenu(B)), B);
}

bool TIndexComparaison_::ChercherPlaceUnique(const void* AContenu, LeafNodeRef& APosition) {
  PlacerEnAttente();
  APosition = FListe->Chercher([this, AContenu](uint32_t K) {
    const void* LK = Contenu(K);
    if (const int32_t C = FComparateur(LK, AContenu, 0)) return C;
    return Signe(Mode(LK), modeUnique);
  });
  return !APosition.found;
}

void TIndexComparaison_::PlacerEnAttente() {
  if (GOptionsLibrairies.xi.verifindexes) VerifierTri();
  const int32_t LNb = FEnAttente->Len();
  if (LNb == 0) return;
  if (LNb == 1) {
    const uint32_t N = FEnAttente->FindNThElement(1);
    if (EstUniforme() || Mode(Contenu(N)) != modeNonIndexe) FListe->Add(N);
    FEnAttente->Clear();
  } else {
    std::vector<uint32_t> LNumeros;
    LNumeros.reserve(static_cast<size_t>(LNb));
    for (uint32_t N : FEnAttente->GetItems())
      if (EstUniforme() || Mode(Contenu(N)) != modeNonIndexe) LNumeros.push_back(N);
    std::stable_sort(LNumeros.begin(), LNumeros.end(),
                     [this](uint32_t A, uint32_t B) { return ComparerNumeros(A, B) < 0; });
    FEnAttente->Clear();
    bool LEnFin = FListe->Len() == 0;
    for (uint32_t N : LNumeros) {
      if (!LEnFin) {
        const LeafNodeRef L = FListe->FindNodeRef(N);
        LEnFin = L.IsMaxElem();
        FListe->InsererA(N, L);
      } else {
        FListe->InsererA(N, FListe->FindLastRefForInsert());
      }
    }
  }
  if (GOptionsLibrairies.xi.verifindexes) VerifierTri();
}

// Hooks ----------------------------------------------------------------------------------

bool TIndexComparaison_::AvantCreation(uint32_t ANumero, const void* AContenu) {
  FModeNouveau = Mode(AContenu);
  if (FModeNouveau != modeUnique) return true;
  if (!ChercherPlaceUnique(AContenu, FPositionInsertion)) return false;
  FNumeroInsertion = ANumero;
  FCompteurInsertion = FListe->FCompteur;
  return true;
}

void TIndexComparaison_::ApresCreation(uint32_t ANumero) {
  if (FModeNouveau == modeUnique) {
    if (ANumero == FNumeroInsertion && FCompteurInsertion == FListe->FCompteur)
      FListe->InsererA(ANumero, FPositionInsertion);
    else
      FListe->Add(ANumero);
    FCompteurInsertion = -1;
    if (GOptionsLibrairies.xi.verifindexes) VerifierTri();
  } else if (FModeNouveau == modeNonUnique) {
    FEnAttente->Add(ANumero);
  }
}

bool TIndexComparaison_::AvantModification(uint32_t ANumero, const void* AContenuActuel, const void* AContenuNouveau) {
  FEtatAncien = 0;
  FModeNouveau = Mode(AContenuNouveau);
  const TypeModeIndexation LAncien = Mode(AContenuActuel);
  if (LAncien == FModeNouveau && (FModeNouveau == modeNonIndexe || FComparateur(AContenuActuel, AContenuNouveau, 0) == 0))
    return true;
  // The pending set is placed before the old place is noted, so that it stays valid.
  if (FModeNouveau == modeUnique) PlacerEnAttente();
  if (LAncien == modeNonIndexe) {
    FEtatAncien = 2;
  } else if (LAncien == modeNonUnique && FEnAttente->Contains(ANumero)) {
    FEtatAncien = 1;
  } else {
    FEtatAncien = 3;
    FRangAncien = FListe->FindNodeRef(ANumero).GetOrder();
  }
  if (FModeNouveau != modeUnique) return true;
  LeafNodeRef LPosition;
  if (!ChercherPlaceUnique(AContenuNouveau, LPosition)) {
    FEtatAncien = 0;
    return false;
  }
  FRangNouveau = LPosition.GetOrder();
  FApresDerniere = LPosition.position >= LPosition.node->keysCount;
  return true;
}

void TIndexComparaison_::ApresModification(uint32_t ANumero) {
  switch (FEtatAncien) {
    case 0: return;
    case 1:
      if (FModeNouveau == modeNonUnique) return;
      FEnAttente->Remove(ANumero);
      break;
    case 3:
      FListe->RetirerA(ANumero, FListe->FindNThElementNodeRef(FRangAncien));
      if (FModeNouveau == modeUnique && FRangAncien < FRangNouveau) --FRangNouveau;
      break;
    default: break;
  }
  if (FModeNouveau == modeUnique)
    FListe->InsererA(ANumero, FListe->FindNThElementNodeRefForInsert(FRangNouveau, FApresDerniere));
  else if (FModeNouveau == modeNonUnique)
    FEnAttente->Add(ANumero);
  FEtatAncien = 0;
  if (GOptionsLibrairies.xi.verifindexes && FModeNouveau == modeUnique) VerifierTri();
}

void TIndexComparaison_::AvantRetrait(TypeNumeros ANumeros) {
  for (uint32_t N : ANumeros)
    if (!FEnAttente->Remove(N)) FListe->Remove(N);
}

void TIndexComparaison_::AvantViderTable() {
  FListe->Clear();
  FEnAttente->Clear();
}

TObjet* TIndexComparaison_::DebuterTransaction() {
  FListe->InitTrans();
  FEnAttente->InitTrans();
  return nullptr;
}

void TIndexComparaison_::AnnulerTransaction(TObjet*) {
  FEnAttente->Rollback();
  FListe->Rollback();
}

void TIndexComparaison_::ValiderTransaction(TObjet*) {
  FListe->Commit();
  FEnAttente->Commit();
}

bool TIndexComparaison_::CorrigerRefus(void* AContenu) {
  auto LChamp = std::find_if(FChamps.begin(), FChamps.end(),
                             [](const TInfoChamp* C) { return C && C->TypeKind() == tkUString; });
  if (LChamp == FChamps.end()) return false;
  auto& LTexte = *reinterpret_cast<std::string*>(static_cast<char*>(AContenu) + (*LChamp)->Offset());
  for (int I = 0; I < 5; ++I) {
    AjouterSuffixeDupl(LTexte);
    if (NumeroDeCle(AContenu, 0) == 0) return true;
  }
  return false;
}

// Lookups --------------------------------------------------------------------------------

bool TIndexComparaison_::ChercherCle(const void* ACle, int32_t AN, LeafNodeRef& APosition) {
  PlacerEnAttente();
  APosition = FListe->ChercherPremier([this, ACle, AN](uint32_t K) { return FComparateur(Contenu(K), ACle, AN); });
  return APosition.found;
}

int32_t TIndexComparaison_::CompterCle(const void* ACle, int32_t AN, LeafNodeRef& APosition) {
  if (!ChercherCle(ACle, AN, APosition)) return 0;
  int32_t LNb = 0;
  for (LeafNodeRef L = APosition; L.IsValid() && FComparateur(Contenu(L.Value()), ACle, AN) == 0; L.Next()) ++LNb;
  return LNb;
}

int32_t TIndexComparaison_::NombreDeCle(const void* ACle, int32_t AN) {
  LeafNodeRef L;
  return CompterCle(ACle, AN, L);
}

std::vector<uint32_t> TIndexComparaison_::NumerosDeCle(const void* ACle, int32_t AN) {
  std::vector<uint32_t> LNumeros;
  LeafNodeRef L;
  if (!ChercherCle(ACle, AN, L)) return LNumeros;
  for (; L.IsValid() && FComparateur(Contenu(L.Value()), ACle, AN) == 0; L.Next()) LNumeros.push_back(L.Value());
  return LNumeros;
}

std::vector<TArticleXi_*> TIndexComparaison_::ArticlesDeCle(const void* ACle, int32_t AN) {
  std::vector<TArticleXi_*> L;
  for (uint32_t N : NumerosDeCle(ACle, AN)) L.push_back(FXi->ArticleDeNumero(N, mlNil));
  return L;
}

uint32_t TIndexComparaison_::NumeroDeCle(const void* ACle, int32_t AN) {
  LeafNodeRef L;
  return ChercherCle(ACle, AN, L) ? L.Value() : 0;
}

std::vector<uint32_t> TIndexComparaison_::NumerosTries(TypeNumeros ANumeros, bool ASansRepetition) {
  std::vector<uint32_t> L;
  for (uint32_t N : ANumeros)
    if (FXi->Existe(N) && Mode(Contenu(N)) != modeNonIndexe) L.push_back(N);
  std::stable_sort(L.begin(), L.end(), [this](uint32_t A, uint32_t B) { return ComparerNumeros(A, B) < 0; });
  if (ASansRepetition) L.erase(std::unique(L.begin(), L.end()), L.end());
  return L;
}

TypeTableauDoublons TIndexComparaison_::Doublons() {
  PlacerEnAttente();
  TypeTableauDoublons LGroupes;
  std::vector<uint32_t> LGroupe;
  auto Fermer = [&] {
    if (LGroupe.size() >= 2) LGroupes.push_back(LGroupe);
    LGroupe.clear();
  };
  for (uint32_t N : FListe->GetItems()) {
    if (!LGroupe.empty() && FComparateur(Contenu(LGroupe.back()), Contenu(N), 0) != 0) Fermer();
    LGroupe.push_back(N);
  }
  Fermer();
  return LGroupes;
}

void TIndexComparaison_::VerifierTri() {
  const std::vector<uint32_t> L = FListe->GetItems();
  for (size_t I = 1; I < L.size(); ++I) {
    const void *A = Contenu(L[I - 1]), *B = Contenu(L[I]);
    const int32_t C = FComparateur(A, B, 0);
    if (C > 0) throw Exception("Erreur de tri !");
    if (C < 0) continue;
    if (Mode(A) > Mode(B)) throw Exception("Erreur de tri (mode indexation) !");
    if (Mode(A) < Mode(B)) continue;
    if (Mode(A) == modeUnique) throw Exception("Erreur de tri (doublon) !");
    if (L[I - 1] >= L[I]) throw Exception("Erreur de tri (numéros articles sur tri non unique)");
  }
}

uint32_t TIndexComparaison_::NiemeNumero(int32_t ARang) {
  PlacerEnAttente();
  return FListe->FindNThElement(ARang);
}

int32_t TIndexComparaison_::Rang(uint32_t ANumero) {
  PlacerEnAttente();
  if (FCacheCompteur == FListe->FCompteur && FCacheNumero == ANumero && FCacheNumero) return FCacheRang;
  if (FCacheCompteur == FListe->FCompteur && FCacheNumero) {
    LeafNodeRef L = FCachePosition;
    if (L.Next() && L.Value() == ANumero) {
      FCachePosition = L;
      FCacheNumero = ANumero;
      return ++FCacheRang;
    }
  }
  FCacheNumero = 0;
  FCacheCompteur = -1;
  if (!FXi->Existe(ANumero)) return 0;
  const LeafNodeRef L = FListe->FindNodeRef(ANumero);
  if (!L.found) return 0;
  FCachePosition = L;
  FCacheNumero = ANumero;
  FCacheCompteur = FListe->FCompteur;
  FCacheRang = L.GetOrder();
  return FCacheRang;
}

std::vector<uint32_t> TIndexComparaison_::Numeros() {
  PlacerEnAttente();
  return FListe->GetItems();
}

int32_t TIndexComparaison_::Nombre() {
  PlacerEnAttente();
  return FListe->Len();
}

void TIndexComparaison_::PositionnerDebut(int32_t& ARang, LeafNodeRef& APosition, int32_t& ACompteur,
                                          uint32_t& ANumero) {
  PlacerEnAttente();
  ARang = 1;
  APosition = FListe->FindNThElementNodeRef(1);
  ACompteur = FListe->FCompteur;
  ANumero = APosition.Value();
}

void TIndexComparaison_::PositionnerSuivant(int32_t& ARang, LeafNodeRef& APosition, int32_t& ACompteur,
                                            uint32_t& ANumero) {
  PlacerEnAttente();
  if (ACompteur == FListe->FCompteur) {
    ++ARang;
    ANumero = APosition.Next() ? APosition.Value() : 0;
    return;
  }
  // The set changed under the cursor: resume after the cursor's article, wherever it went.
  if (FListe->FindNThElement(ARang) != ANumero) {
    const int32_t R = ANumero ? Rang(ANumero) : 0;
    if (R == 0 || R < ARang) {
      ANumero = 0;
      return;
    }
    ARang = R;
  }
  ++ARang;
  APosition = FListe->FindNThElementNodeRef(ARang);
  ACompteur = FListe->FCompteur;
  ANumero = APosition.Value();
}

// Operations of the table ------------------------------------------------------------------

void DesactiverUnicite(TIndexComparaison_& AIndex) {
  if (!AIndex.EstUnique()) throw Exception("Ne gère pas encore les index non uniformes");
  AIndex.AffecterModeIndex(TAuxDeclIndex::DeclIndexNonUnique());
}

void ActiverUnicite(TIndexComparaison_& AIndex, const std::function<void(const TypeTableauDoublons&)>& AGestionnaire) {
  TypeTableauDoublons L = AIndex.Doublons();
  if (!L.empty()) {
    if (!AGestionnaire) throw EExceptionDetectionDoublon("");
    AGestionnaire(L);
    if (!AIndex.Doublons().empty()) throw EExceptionDetectionDoublon("");
  }
  AIndex.AffecterModeIndex(TAuxDeclIndex::DeclIndexUnique());
}

std::vector<TIndexComparaison_*> IndexUniques(const TCustomXi& AXi) {
  std::vector<TIndexComparaison_*> L;
  for (THookXi* H : AXi.Hooks())
    if (auto* I = dynamic_cast<TIndexComparaison_*>(H); I && I->EstUnique()) L.push_back(I);
  return L;
}

TIndexComparaison_* ChercherIndexSurChamps(const TCustomXi& AXi, const std::vector<const TInfoChamp*>& AChamps) {
  TIndexComparaison_* LNonUnique = nullptr;
  for (THookXi* H : AXi.Hooks()) {
    auto* I = dynamic_cast<TIndexComparaison_*>(H);
    if (!I || !I->EstUniforme() || I->ChampsCles().size() < AChamps.size()) continue;
    const auto LDebut = I->ChampsCles().begin(), LFin = LDebut + static_cast<std::ptrdiff_t>(AChamps.size());
    const bool LTous = std::all_of(AChamps.begin(), AChamps.end(),
                                   [&](const TInfoChamp* C) { return std::find(LDebut, LFin, C) != LFin; });
    if (!LTous) continue;
    if (I->EstUnique()) return I;
    if (!LNonUnique) LNonUnique = I;
  }
  return LNonUnique;
}

TIndexComparaisonInterne_* CreerIndexReferencement(TCustomXi& AXi, std::unique_ptr<TComparateurChamps> AComparateur) {
  return Creer<TIndexComparaisonInterne_>(&AXi, std::move(AComparateur), TAuxDeclIndex::DeclIndexNonUnique());
}

// Cursors --------------------------------------------------------------------------------

void ParcoursIndexComplet(TypeParcoursIndex& AParcours, TIndexXi& AIndex) {
  AParcours.Index = &AIndex;
  AParcours.Xi = AIndex.Xi();
  AIndex.PositionnerDebut(AParcours.Rang, AParcours.Position, AParcours.Compteur, AParcours.Numero);
  AParcours.Etat = 0;
}

bool ParcoursIndexSurCle(TypeParcoursIndex& AParcours, TIndexComparaison_& AIndex, const void* ACle, int32_t AN) {
  AParcours.Index = &AIndex;
  AParcours.Xi = AIndex.Xi();
  AParcours.Etat = 0;
  const bool LTrouve = AIndex.ChercherCle(ACle, AN, AParcours.Position);
  AParcours.Numero = LTrouve ? AParcours.Position.Value() : 0;
  AParcours.Rang = LTrouve ? AParcours.Position.GetOrder() : 0;
  AParcours.Compteur = AIndex.Liste().FCompteur;
  return LTrouve;
}

bool ParcoursIndexSuivant(TypeParcoursIndex& AParcours) {
  switch (AParcours.Etat) {
    case 0:
      if (AParcours.Numero && AParcours.Xi->Existe(AParcours.Numero)) {
        AParcours.Etat = 1;
        return true;
      }
      ParcoursIndexFin(AParcours);
      return false;
    case 1:
      AParcours.Index->PositionnerSuivant(AParcours.Rang, AParcours.Position, AParcours.Compteur, AParcours.Numero);
      if (AParcours.Numero) return true;
      ParcoursIndexFin(AParcours);
      return false;
    default: return false;
  }
}

bool ParcoursIndexSuivantArticle(TypeParcoursIndex& AParcours, void* AContenu) {
  if (!ParcoursIndexSuivant(AParcours)) return false;
  AParcours.Xi->LireArticle(AParcours.Numero, AContenu);
  return true;
}

void ParcoursIndexFin(TypeParcoursIndex& AParcours) {
  AParcours.Numero = 0;
  AParcours.Etat = 2;
}

}  // namespace qv
