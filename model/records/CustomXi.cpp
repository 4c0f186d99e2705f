#include "model/records/CustomXi.h"

#include <algorithm>
#include <utility>
#include <cstdlib>

#include "core/base/Aleatoire.h"
#include "core/base/OptionsLibrairies.h"

namespace qv {

namespace {
uint32_t GCompteurDecalage = 0;

uint32_t DecalageNouvelleTable() {
  const TypeOptionDecalage LOption = GOptionsLibrairies.xi.decalagenumeros;
  if (LOption == cDecalageAucun) return 0;
  if (GCompteurDecalage == 0 || GCompteurDecalage >= (1u << 30)) {
    GCompteurDecalage = 10000;
    if (LOption == cDecalageAleatoire) GCompteurDecalage += 1000 * static_cast<uint32_t>(Aleatoire(99));
  }
  GCompteurDecalage += 1000;
  return GCompteurDecalage;
}
}  // namespace

EExceptionArticleInexistant::EExceptionArticleInexistant(const TCustomXi* AXi, uint32_t ANumero)
    : Exception(GOptionsLibrairies.debug && AXi ? AXi->ClassName() + " Article inexistant" : "Article inexistant"),
      FXi(AXi),
      FNumero(ANumero) {}

TEtatXi::~TEtatXi() {
  for (TObjet* L : FEtatsHooks) TObjet::Liberer(L);
}

void TypeTransactionXi::Commit() {
  if (TCustomXi* L = std::exchange(FXi, nullptr)) L->Commit();
}
void TypeTransactionXi::Rollback() {
  if (TCustomXi* L = std::exchange(FXi, nullptr)) L->Rollback();
}

void TCustomXi::ReinitialiserCompteurDecalage() { GCompteurDecalage = 0; }

TCustomXi::TCustomXi(const TypeDescripteurArticle& ADescripteur)
    : TObjetInterfacable(false),
      FTranslationNum(DecalageNouvelleTable()),
      FDescripteur(ADescripteur),
      FAllocateurBackups(FDescripteur, 5),
      FAllocateurArticles(FDescripteur, 10),
      FAllocateurBufferTmp(FDescripteur),
      FListeArticles(Creer<TListeArticlesXi>()),
      FTableauTrous(Creer<TEnsemble_Transactionnel>()),
      FIndexCreation(Creer<TIndexCreation_>(this)) {
  const size_t LTaille = static_cast<size_t>(KOffsetContenuArticle + FDescripteur.TailleContenu);
  FArticleVide = static_cast<TArticleXi_*>(std::calloc(1, LTaille));
  if (!FArticleVide) throw std::bad_alloc();
  if (FDescripteur.Gere) FDescripteur.Initialiser(ContenuArticle(FArticleVide));
}

TCustomXi::~TCustomXi() {
  FNiveauxDifferes = 0;
  while (FTransaction) Rollback();
  FIndexCreation.reset();
  LibererHooks();
  FTableauTrous.reset();
  FListeArticles.reset();
  FAllocateurArticles.Clear();
  FAllocateurBackups.Clear();
  FInfosChamps.reset();
  if (FDescripteur.Gere) FDescripteur.Finaliser(ContenuArticle(FArticleVide));
  std::free(FArticleVide);
}

// Reading ---------------------------------------------------------------------------------

TArticleXi_* TCustomXi::ArticleDeNumero(uint32_t ANumero, TypeModeLectureArticle AMode) const {
  if (ANumero > FTranslationNum) {
    const uint32_t R = ANumero - FTranslationNum;
    if (R <= TailleLogique())
      if (TArticleXi_* L = (*FListeArticles)[static_cast<int32_t>(R - 1)]) return L;
  }
  if (AMode == mlNil) return nullptr;
  if (AMode == mlException) throw EExceptionArticleInexistant(this, ANumero);
  return FArticleVide;
}

bool TCustomXi::LireArticle(uint32_t ANumero, void* AContenu) const {
  const TArticleXi_* L = ANumero ? ArticleDeNumero(ANumero, mlNil) : nullptr;
  FDescripteur.Copier(ContenuArticle(L ? L : FArticleVide), AContenu);
  return L != nullptr;
}

void TCustomXi::VerifierExistence(uint32_t ANumero, bool AZeroAccepte) const {
  if (ANumero == 0 && AZeroAccepte) return;
  if (!Existe(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
}

std::vector<uint32_t> TCustomXi::Numeros() const {
  std::vector<uint32_t> L;
  L.reserve(FNombreArticles);
  for (uint32_t N : *this) L.push_back(N);
  return L;
}

std::vector<uint32_t> TCustomXi::NumerosExistants(TypeNumeros ANumeros) const {
  std::vector<uint32_t> L;
  for (uint32_t N : ANumeros)
    if (Existe(N)) L.push_back(N);
  return L;
}

const void* TCustomXi::ContenuDeNumero(const TCustomXi* AXi, uint32_t ANumero) {
  const TArticleXi_* L = AXi ? AXi->ArticleDeNumero(ANumero, mlNil) : nullptr;
  return L ? ContenuArticle(L) : nullptr;
}

uint32_t TCustomXi::LireCardinalChamp(const void* AContenu, int32_t AOffset) {
  uint32_t L;
  std::memcpy(&L, static_cast<const char*>(AContenu) + AOffset, sizeof L);
  return L;
}
void TCustomXi::EcrireCardinalChamp(void* AContenu, int32_t AOffset, uint32_t AValeur) {
  std::memcpy(static_cast<char*>(AContenu) + AOffset, &AValeur, sizeof AValeur);
}
uint8_t TCustomXi::LireOctetChamp(const void* AContenu, int32_t AOffset) {
  return static_cast<const uint8_t*>(AContenu)[AOffset];
}
void TCustomXi::EcrireOctetChamp(void* AContenu, int32_t AOffset, uint8_t AValeur) {
  static_cast<uint8_t*>(AContenu)[AOffset] = AValeur;
}

uint32_t TCustomXi::ProchainNumero() const {
  if (FTableauTrous->Count() > 0) return FTableauTrous->GetVal(0) + FTranslationNum;
  return FNombreArticles + FTranslationNum + 1;
}

bool TCustomXi::TypeEnumerateurNumerosXi::MoveNext() {
  const uint32_t LFin = FXi->FTranslationNum + FXi->TailleLogique();
  while (FCourant < LFin) {
    ++FCourant;
    if ((*FXi->FListeArticles)[static_cast<int32_t>(FCourant - FXi->FTranslationNum - 1)]) return true;
  }
  return false;
}

const TInfosChamps& TCustomXi::InfosChamps() const {
  if (!FInfosChamps) FInfosChamps = TInfosChamps::CreerInfosChamps(*FDescripteur.InfoType);
  return *FInfosChamps;
}

std::unique_ptr<TComparateurChamps> TCustomXi::ComparateurChamps(const std::vector<std::string>& AChamps) const {
  auto L = std::make_unique<TComparateurChamps>();
  L->CreerDepuisChamps(AChamps, InfosChamps());
  return L;
}

bool TCustomXi::VerifierValeursChamps(const void* AContenu, const std::vector<const TInfoChamp*>& AChamps,
                                      int32_t ALimite) {
  size_t LNb = AChamps.size();
  if (ALimite > 0 && static_cast<size_t>(ALimite) < LNb) LNb = static_cast<size_t>(ALimite);
  for (size_t I = 0; I < LNb; ++I)
    if (AChamps[I] && !AChamps[I]->CheckValue(AContenu)) return false;
  return true;
}

// Hooks -----------------------------------------------------------------------------------

void TCustomXi::RetirerHook(THookXi* AHook) {
  auto L = std::find(FHooks.rbegin(), FHooks.rend(), AHook);
  if (L != FHooks.rend()) FHooks.erase(std::next(L).base());
}

void TCustomXi::LibererHooks() {
  while (!FHooks.empty()) {
    THookXi* L = FHooks.back();
    FHooks.pop_back();
    TObjet::Liberer(L);
  }
}

std::vector<THookXi*> TCustomXi::HooksRefusantCreation(const void* AContenu) {
  std::vector<THookXi*> L;
  const uint32_t N = ProchainNumero();
  for (THookXi* H : FHooks)
    if (!H->AvantCreation(N, AContenu)) L.push_back(H);
  return L;
}

// Writing ---------------------------------------------------------------------------------

uint32_t TCustomXi::AjouterArticle(const void* AContenu) {
  FHookRefus = nullptr;
  const uint32_t N = ProchainNumero();
  for (THookXi* H : FHooks) {
    if (H->AvantCreation(N, AContenu)) continue;
    FHookRefus = H;
    FCodeResultat = KResultatCreationRefusee;
    return 0;
  }
  MaterialiserNiveau();
  if (FTableauTrous->Count() > 0) FTableauTrous->Delete(0);
  TArticleXi_* LArticle = FAllocateurArticles.AllouerArticle();
  if (FTransaction) {
    LArticle->FMarqueTransaction = FTransaction->FMarque + 1;
    FTransaction->FInseres.push_back(LArticle);
  }
  LArticle->FNumero = N;
  FDescripteur.Copier(AContenu, ContenuArticle(LArticle));
  const int32_t LSlot = static_cast<int32_t>(N - FTranslationNum - 1);
  if (LSlot < FListeArticles->Count())
    FListeArticles->Remplacer(LSlot, LArticle);
  else
    FListeArticles->Ajouter(LArticle);
  ++FNombreArticles;
  for (THookXi* H : FHooks) H->ApresCreation(N);
  FCodeResultat = KResultatInsere;
  return N;
}

bool TCustomXi::ModifierArticle(uint32_t ANumero, const void* AContenu) {
  FHookRefus = nullptr;
  TArticleXi_* LArticle = ArticleDeNumero(ANumero, mlNil);
  if (!LArticle) {
    FCodeResultat = KResultatModificationInexistant;
    return false;
  }
  for (THookXi* H : FHooks) {
    if (H->AvantModification(ANumero, ContenuArticle(LArticle), AContenu)) continue;
    FHookRefus = H;
    FCodeResultat = KResultatModificationRefusee;
    return false;
  }
  MaterialiserNiveau();
  if (FTransaction) {
    const int32_t LMarque = FTransaction->FMarque;
    if (LArticle->FMarqueTransaction != LMarque + 1 && LArticle->FMarqueTransaction != LMarque + 2) {
      TArticleXi_* LBackup = FAllocateurBackups.AllouerArticle();
      LBackup->FMarqueTransaction = LArticle->FMarqueTransaction;
      LBackup->FNumero = ANumero;
      LBackup->FOriginal = LArticle;
      LArticle->FMarqueTransaction = LMarque + 2;
      FTransaction->FSauvegardes.push_back(LBackup);
      FDescripteur.Copier(ContenuArticle(LArticle), ContenuArticle(LBackup));
    }
  }
  FDescripteur.Copier(AContenu, ContenuArticle(LArticle));
  for (THookXi* H : FHooks) H->ApresModification(ANumero);
  FCodeResultat = KResultatFait;
  return true;
}

bool TCustomXi::NumerosValidesPourSuppression(TypeNumeros ANumeros) const {
  for (uint32_t N : ANumeros)
    if (!Existe(N)) return false;
  if (ANumeros.size() < 2) return true;
  // A number given twice would find its slot already empty: the call is refused.
  std::vector<uint32_t> LTries(ANumeros.begin(), ANumeros.end());
  std::sort(LTries.begin(), LTries.end());
  return std::adjacent_find(LTries.begin(), LTries.end()) == LTries.end();
}

bool TCustomXi::SupprimerArticles(TypeNumeros ANumeros) {
  FCodeResultat = KResultatFait;
  FHookRefus = nullptr;
  if (!NumerosValidesPourSuppression(ANumeros)) {
    FCodeResultat = KResultatSuppressionInexistant;
    return false;
  }
  if (ANumeros.empty()) return true;
  for (THookXi* H : FHooks) {
    if (H->AvantSuppression(ANumeros)) continue;
    FHookRefus = H;
    FCodeResultat = KResultatSuppressionRefusee;
    return false;
  }
  MaterialiserNiveau();
  for (THookXi* H : FHooks) H->AvantRetrait(ANumeros);
  uint32_t LRestants = FNombreArticles;
  for (uint32_t C : ANumeros) {
    uint32_t LTaille = LRestants + static_cast<uint32_t>(FTableauTrous->Count());
    const uint32_t R = C - FTranslationNum;
    if (R < LTaille) {
      FTableauTrous->Add(R);
    } else {
      // The highest number goes: the holes just below it leave the logical range with it.
      for (--LTaille; FTableauTrous->Count() > 0 && FTableauTrous->GetVal(FTableauTrous->Count() - 1) == LTaille;
           --LTaille)
        FTableauTrous->Delete(FTableauTrous->Count() - 1);
    }
    TArticleXi_* LArticle = FListeArticles->Remplacer(static_cast<int32_t>(R - 1), nullptr);
    DisposerArticleSupprime(LArticle, FTransaction);
    --LRestants;
  }
  for (THookXi* H : FHooks) H->ApresSuppression(ANumeros);
  FNombreArticles = LRestants;
  return true;
}

void TCustomXi::DisposerArticleSupprime(TArticleXi_* AArticle, TInfosTransaction* ANiveau) {
  if (!ANiveau) {
    FAllocateurArticles.LibererArticle(AArticle);
    return;
  }
  if (AArticle->FMarqueTransaction != ANiveau->FMarque + 1) {
    ANiveau->FSupprimes.push_back(AArticle);
    return;
  }
  auto& LInseres = ANiveau->FInseres;
  auto L = std::find(LInseres.rbegin(), LInseres.rend(), AArticle);
  if (L != LInseres.rend()) {
    *L = LInseres.back();
    LInseres.pop_back();
  }
  FAllocateurArticles.LibererArticle(AArticle);
}

void TCustomXi::Vider() {
  MaterialiserNiveau();
  for (THookXi* H : FHooks) H->AvantViderTable();
  if (FTransaction) {
    const int32_t LTaille = static_cast<int32_t>(TailleLogique());
    for (int32_t I = 0; I < LTaille; ++I) {
      TArticleXi_* L = (*FListeArticles)[I];
      if (!L) continue;
      if (L->FMarqueTransaction == FTransaction->FMarque + 1)
        FAllocateurArticles.LibererArticle(L);
      else
        FTransaction->FSupprimes.push_back(L);
    }
    FTransaction->FInseres.clear();
  } else {
    FAllocateurArticles.Clear();
  }
  FTableauTrous->Clear();
  FListeArticles->Clear();
  FNombreArticles = 0;
}

// Transactions ----------------------------------------------------------------------------

TypeTransactionXi TCustomXi::TransactionImbriquee() {
  ++FNiveauxDifferes;
  return TypeTransactionXi(this);
}

void TCustomXi::CopierEtat(TEtatXi& ADestination) const {
  ADestination.FTransaction = FTransaction;
  ADestination.FNiveauxDifferes = FNiveauxDifferes;
  ADestination.FNombreArticles = FNombreArticles;
  ADestination.FTranslationNum = FTranslationNum;
}

void TCustomXi::RestaurerEtat(const TEtatXi& ASource) {
  FTransaction = ASource.FTransaction;
  FNiveauxDifferes = ASource.FNiveauxDifferes;
  FNombreArticles = ASource.FNombreArticles;
  FTranslationNum = ASource.FTranslationNum;
}

void TCustomXi::MaterialiserNiveau() {
  if (FNiveauxDifferes == 0) return;
  --FNiveauxDifferes;
  std::unique_ptr<TEtatXi, TLibererObjet> LEtat(CreerEtat());
  CopierEtat(*LEtat);
  for (THookXi* H : FHooks) LEtat->FEtatsHooks.push_back(H->DebuterTransaction());
  FTableauTrous->InitTrans();
  FListeArticles->InitTrans();
  const int32_t LMarque = FTransaction ? FTransaction->FMarque + 4 : 4;
  FTransaction = Creer<TInfosTransaction>(LEtat.release(), LMarque);
  FNiveauxDifferes = 0;
}

void TCustomXi::FusionnerNiveau(TInfosTransaction& ANiveau, TInfosTransaction* AEnglobant) {
  const int32_t LMarqueO = AEnglobant ? AEnglobant->FMarque : 0;
  for (TArticleXi_* B : ANiveau.FSauvegardes) {
    TArticleXi_* LArticle = B->FOriginal;
    LArticle->FMarqueTransaction = B->FMarqueTransaction;
    if (!AEnglobant || B->FMarqueTransaction == LMarqueO + 1 || B->FMarqueTransaction == LMarqueO + 2) {
      FAllocateurBackups.LibererArticle(B);
    } else {
      AEnglobant->FSauvegardes.push_back(B);
      LArticle->FMarqueTransaction = LMarqueO + 2;
    }
  }
  for (TArticleXi_* L : ANiveau.FSupprimes) DisposerArticleSupprime(L, AEnglobant);
  for (TArticleXi_* L : ANiveau.FInseres) {
    if (AEnglobant) {
      L->FMarqueTransaction = LMarqueO + 1;
      AEnglobant->FInseres.push_back(L);
    } else {
      L->FMarqueTransaction = -2;
    }
  }
}

void TCustomXi::Commit() {
  if (FNiveauxDifferes > 0) {
    --FNiveauxDifferes;
    return;
  }
  TEtatXi& LEtat = *FTransaction->FEtatSauve;
  if (LEtat.FNiveauxDifferes > 0) {
    --LEtat.FNiveauxDifferes;
    return;
  }
  std::unique_ptr<TInfosTransaction, TLibererObjet> LNiveau(FTransaction);
  std::unique_ptr<TEtatXi, TLibererObjet> LSauve(std::move(LNiveau->FEtatSauve));
  FusionnerNiveau(*LNiveau, LSauve->FTransaction);
  LNiveau.reset();
  FTransaction = LSauve->FTransaction;
  FTableauTrous->Commit();
  FListeArticles->Commit();
  for (size_t I = 0; I < LSauve->FEtatsHooks.size() && I < FHooks.size(); ++I) {
    FHooks[I]->ValiderTransaction(LSauve->FEtatsHooks[I]);
    TObjet::Liberer(std::exchange(LSauve->FEtatsHooks[I], nullptr));
  }
}

void TCustomXi::Rollback() {
  if (FNiveauxDifferes > 0) {
    --FNiveauxDifferes;
    return;
  }
  std::unique_ptr<TInfosTransaction, TLibererObjet> LNiveau(FTransaction);
  for (TArticleXi_* B : LNiveau->FSauvegardes) {
    FDescripteur.Copier(ContenuArticle(B), ContenuArticle(B->FOriginal));
    B->FOriginal->FMarqueTransaction = B->FMarqueTransaction;
    FAllocateurBackups.LibererArticle(B);
  }
  for (TArticleXi_* L : LNiveau->FInseres) FAllocateurArticles.LibererArticle(L);
  std::unique_ptr<TEtatXi, TLibererObjet> LSauve(std::move(LNiveau->FEtatSauve));
  LNiveau.reset();
  for (size_t I = 0; I < LSauve->FEtatsHooks.size() && I < FHooks.size(); ++I) {
    FHooks[I]->AnnulerTransaction(LSauve->FEtatsHooks[I]);
    TObjet::Liberer(std::exchange(LSauve->FEtatsHooks[I], nullptr));
  }
  FTableauTrous->Rollback();
  RestaurerEtat(*LSauve);
  FListeArticles->Rollback();
}

}  // namespace qv
