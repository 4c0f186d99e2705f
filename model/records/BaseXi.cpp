#include "model/records/BaseXi.h"

#include <exception>

namespace qv {

// --- TypeTransactionBaseXi ---

template <class F>
void TypeTransactionBaseXi::Terminer(F ATerminerTable, void (TListeObjetsTransactionnels::*ATerminerObjets)()) {
  std::vector<TypeTransactionXi> LTables = std::move(FTransactionsTables);
  FTransactionsTables.clear();
  TListeObjetsTransactionnels* LObjets = std::exchange(FObjetsTransactionnels, nullptr);
  // Every level is closed even when one table fails, so that none stays open behind.
  std::exception_ptr LErreur;
  for (TypeTransactionXi& T : LTables) {
    try {
      ATerminerTable(T);
    } catch (...) {
      if (!LErreur) LErreur = std::current_exception();
    }
  }
  if (LObjets) (LObjets->*ATerminerObjets)();
  if (LErreur) std::rethrow_exception(LErreur);
}

void TypeTransactionBaseXi::Valider() {
  Terminer([](TypeTransactionXi& T) { T.Commit(); }, &TListeObjetsTransactionnels::Commit);
}

void TypeTransactionBaseXi::Annuler() {
  Terminer([](TypeTransactionXi& T) { T.Rollback(); }, &TListeObjetsTransactionnels::Rollback);
}

void TypeTransactionBaseXi::Abandonner() {
  FTransactionsTables.clear();
  FObjetsTransactionnels = nullptr;
}

// --- TBaseXi ---

TBaseXi::TBaseXi(int32_t AValeur)
    : FExtensions(Creer<TDictionnaireExtensions>()),
      FObjetsParClasse(Creer<TDictionnaireObjetParClasse>(true)),
      FValeurCreation(AValeur),
      FAssocGenres(Creer<TAssocParGenreValeurEtTable>()),
      FPublisher(std::make_unique<TPublisherBaseXi>(this)),
      FChiffreurBase(InterfaceDe<IChiffreurBase>(Creer<TChiffreurBase>())) {}

void TBaseXi::AfterConstruction() {
  TObjet::AfterConstruction();
  CreerParametres();
  CreerTables();
  AssocierGenresEtTables();
  CreerRequetes();
  CreerRequetesSecondaires();
  for (const TPropre<TXiClientServeur_>& T : FTables) T->AffecterAssocGenres(FAssocGenres.get());
  // Every table exists and every genre is associated before any reference is declared.
  for (const TPropre<TXiClientServeur_>& T : FTables) T->DeclarerReferencements();
  for (const TPropre<TRequetesXi>& R : FRequetes) R->AffecterAssocGenres(FAssocGenres.get());
}

TBaseXi::~TBaseXi() {
  FExtensions->Vider();
  FExtensions.reset();
  FObjetsParClasse.reset();
  FGestionnairesArticlesInitiaux = TGestionnairesArticlesInitiaux();
  FObjetsTransactionnels = TListeObjetsTransactionnels();
  FRequetes.clear();
  FTablesParClasse.clear();
  FCacheTables.clear();
  FTables.clear();
  FParametres.clear();
  FPublisher.reset();
  FAssocGenres.reset();
}

void TBaseXi::EnregistrerParametres(TParametresBase* AParametres) {
  FParametres.emplace_back(AParametres);
  AParametres->SetPublisher(FPublisher.get());
  AParametres->SetExtensions(FExtensions.get());
  AParametres->SetChiffreurBase(FChiffreurBase);
  // A set that no stored form serves still follows the base's transactions.
  if (!AParametres->BaseTrans()) AParametres->SetBaseTrans(FTransactionBase.Get());
}

void TBaseXi::EnregistrerTable(TXiClientServeur_* ATable) {
  FTables.emplace_back(ATable);
  FTablesParClasse[ATable->ClasseTable()] = ATable;
  ATable->AffecterObjetAssocie(FExtensions.get());
  ATable->AffecterChiffreurBase(FChiffreurBase);
}

void TBaseXi::EnregistrerRequetes(TRequetesXi* ARequetes) {
  FRequetes.emplace_back(ARequetes);
  ARequetes->AffecterExtensions(FExtensions.get());
  ARequetes->AffecterChiffreurBase(FChiffreurBase);
  for (TObjetTransactionnel* L : ARequetes->ObjetsTransactionnels()) FObjetsTransactionnels.Ajouter(L);
}

void TBaseXi::CreerArticlesInitiaux(TClassXiCS AClasse, bool AVerificationSeule) {
  auto* LSuivi = FObjetsParClasse->Get<TGestionArticlesInitiauxEtCommandes>(true);
  FGestionnairesArticlesInitiaux.CreerArticlesInitiaux(ListeTables(), AClasse, AVerificationSeule, LSuivi);
}

std::vector<TXiClientServeur_*> TBaseXi::ListeTables() const {
  std::vector<TXiClientServeur_*> L;
  L.reserve(FTables.size());
  for (const TPropre<TXiClientServeur_>& T : FTables) L.push_back(T.get());
  return L;
}

TXiClientServeur_* TBaseXi::TableDeClasse(TClassXiCS AClasse) const {
  const auto L = FTablesParClasse.find(AClasse);
  return L == FTablesParClasse.end() ? nullptr : L->second;
}

TXiClientServeur_* TBaseXi::ChercherTable(TClassXiCS AClasse) {
  if (TXiClientServeur_* L = TableDeClasse(AClasse)) return L;
  if (const auto L = FCacheTables.find(AClasse); L != FCacheTables.end()) return L->second;
  if (!AClasse) return nullptr;
  for (const TPropre<TXiClientServeur_>& T : FTables)
    if (T->Classe().HeriteDe(*AClasse)) return FCacheTables[AClasse] = T.get();
  return nullptr;
}

void TBaseXi::TraiterClassesTablesAnnexes() {
  for (TClassXiCS C : ClassesTablesAnnexes()) {
    TXiClientServeur_* LTable = TableDeClasse(C);
    if (!LTable) continue;
    for (uint32_t N : LTable->Numeros()) {
      if (LTable->NombreReferences(N) != 0) continue;
      try {
        LTable->Supprimer(TypeNumeros(&N, 1));
      } catch (const Exception&) {
        // One article that cannot go does not keep the others.
      }
    }
  }
}

bool TBaseXi::TryGetService(const TGUID& AGuid, TRef<IInterface>& AService) const {
  AService = nullptr;
  TListeProxiesServicesInvocables* LListe = FInterlocuteur ? &FInterlocuteur->GetListeProxies() : nullptr;
  return LListe && LListe->TryGetServiceDeGuid(AGuid, AService);
}

TRef<IInterface> TBaseXi::GetService(const TGUID& AGuid) const {
  TRef<IInterface> L;
  if (!TryGetService(AGuid, L)) LeverProxyNonRecense(AGuid);
  return L;
}

TRef<ITransactionBase> TBaseXi::DebuterTransaction(bool ALocale) {
  if (!FTransactionBase) throw Exception("Aucun objet de transaction n'est affecté à la base.");
  return FTransactionBase->DebuterTransaction(ALocale);
}

bool TBaseXi::EtatTransactionBase() const { return FTransactionBase && FTransactionBase->EstEnTransactionLocale(); }

TGestionnaireInvocateursMultiples* TBaseXi::GestionnaireInvocateursTransactions() const {
  return FTransactionBase ? &FTransactionBase->GetGestionnaireInvocateurs() : nullptr;
}

void TBaseXi::ViderTables() {
  for (const TPropre<TXiClientServeur_>& T : FTables) T->Vider();
  FObjetsTransactionnels.Initialiser();
}

void TBaseXi::InitialiserReferencementsTables() {
  for (const TPropre<TXiClientServeur_>& T : FTables) T->InitialiserReferencements();
}

// --- TSetupBaseXi ---

void TSetupBaseXi::AffecterTransactionBase(TBaseXi& ABaseXi, TRef<IBaseTrans> ATransaction) {
  // The sets that followed the former transaction object (or none) follow the new one.
  for (const auto& P : ABaseXi.FParametres)
    if (!P->BaseTrans() || P->BaseTrans() == ABaseXi.FTransactionBase.Get()) P->SetBaseTrans(ATransaction.Get());
  ABaseXi.FTransactionBase = std::move(ATransaction);
}

void TSetupBaseXi::AffecterInterlocuteur(TBaseXi& ABaseXi, TRef<IInterlocuteur> AInterlocuteur,
                                        TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS) {
  ABaseXi.FInterlocuteur = std::move(AInterlocuteur);
  ABaseXi.FGestInvocateursCS = AGestInvocateursCS;
}

TypeTransactionBaseXi TSetupBaseXi::DebuterTransactionTables(TBaseXi& ABaseXi) {
  TypeTransactionBaseXi L;
  L.FTransactionsTables.reserve(ABaseXi.FTables.size());
  for (const auto& T : ABaseXi.FTables) L.FTransactionsTables.push_back(T->TransactionImbriquee());
  L.FObjetsTransactionnels = &ABaseXi.FObjetsTransactionnels;
  L.FObjetsTransactionnels->InitTransaction();
  return L;
}

}  // namespace qv
