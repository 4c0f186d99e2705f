// The base of tables: the client/server tables, parameter sets and query sets of one
// planning database, with what they share (cipher, registry of extensions, objects by
// class, genre associations, initial-articles managers, the publisher of changes) and the
// transaction object through which transactions span all of them. It holds no file: a
// loaded base drives its reading, emptying and transactions. Product bases derive from it
// and create their contents in the operations the construction calls in a fixed order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "comm/invocation/DeclProxyNotification.h"
#include "comm/invocation/Interlocuteur.h"
#include "core/base/Instanciateur.h"
#include "model/records/ArticlesInitiaux.h"
#include "model/records/ObjetTransactionnel.h"
#include "model/records/ParametresBase.h"
#include "model/records/PublisherBaseXi.h"
#include "model/records/RequetesXi.h"
#include "model/records/TransactionBase.h"
#include "model/records/XiClientServeur.h"

namespace qv {

// The tables' part of one transaction level of a base.
struct TypeTransactionBaseXi {
  TListeObjetsTransactionnels* FObjetsTransactionnels = nullptr;
  std::vector<TypeTransactionXi> FTransactionsTables;  // at the tables' registration indexes

  // Each closes the level once; a second call does nothing.
  void Valider();
  void Annuler();
  // Forgets the level without closing anything.
  void Abandonner();

private:
  template <class F>
  void Terminer(F ATerminerTable, void (TListeObjetsTransactionnels::*ATerminerObjets)());
};

class TBaseXi : public TObjet {
  QV_CLASSE(TBaseXi, TObjet)
  explicit TBaseXi(int32_t AValeur);
  ~TBaseXi() override;
  // Creates parameters, tables, genre associations and query sets, then wires them.
  void AfterConstruction() override;

  virtual void CreerParametres() {}
  virtual void CreerTables() = 0;
  virtual void AssocierGenresEtTables() {}
  virtual void CreerRequetes() {}
  virtual void CreerRequetesSecondaires() {}
  // After the loaded base emptied the tables, events inhibited: sets back to their initial state.
  virtual void AvantCreationTables() {}
  virtual void TerminerLecture() {}
  virtual void SetModeBase(int32_t AMode) { FModeBase = AMode; }
  virtual std::string LibelleBase() { return {}; }
  virtual int32_t NumeroBase() { return 0; }
  virtual void ApresCreationBase() {}
  virtual bool ReponseParDefaut() { return true; }
  virtual std::vector<TClassXiCS> ClassesTablesAnnexes() { return {}; }
  // Deletes the articles of the annex tables that nothing references.
  virtual void TraiterClassesTablesAnnexes();

  // Registration (by the creation operations of the subclasses); the base owns what it registers.
  void EnregistrerParametres(TParametresBase* AParametres);
  void EnregistrerTable(TXiClientServeur_* ATable);
  void EnregistrerRequetes(TRequetesXi* ARequetes);
  void EnregistrerObjet(std::type_index AClasse, TObjet* AObjet, bool ATenirObjet) {
    FObjetsParClasse->EnregistrerObjet(AClasse, AObjet, ATenirObjet);
  }
  void DeEnregistrerObjet(std::type_index AClasse, bool ALibererSiProprietaire) {
    FObjetsParClasse->DeEnregistrerObjet(AClasse, ALibererSiProprietaire);
  }
  TDictionnaireObjetParClasse& ObjetsParClasse() const { return *FObjetsParClasse; }
  void DeclarerGestionnaireArticlesInitiaux(TClassXiCS AClasse, const TRef<IGestionnaireArticlesInitiaux>& AGestionnaire) {
    FGestionnairesArticlesInitiaux.DeclarerGestionnaireArticlesInitiaux(AClasse, AGestionnaire);
  }
  void AffecterContexteArticlesInitiaux(const TRef<IContexteArticlesInitiaux>& AContexte) {
    FGestionnairesArticlesInitiaux.AffecterContexteArticlesInitiaux(AContexte);
  }
  // AClasse nil: every table in order.
  void CreerArticlesInitiaux(TClassXiCS AClasse, bool AVerificationSeule);

  // Lookups.
  int32_t NombreTables() const { return static_cast<int32_t>(FTables.size()); }
  TXiClientServeur_* Tables(int32_t AIndex) const { return FTables.at(static_cast<size_t>(AIndex)).get(); }
  std::vector<TXiClientServeur_*> ListeTables() const;
  int32_t NombreParametres() const { return static_cast<int32_t>(FParametres.size()); }
  TParametresBase* Parametres(int32_t AIndex) const { return FParametres.at(static_cast<size_t>(AIndex)).get(); }
  int32_t NombreRequetes() const { return static_cast<int32_t>(FRequetes.size()); }
  TRequetesXi* Requetes(int32_t AIndex) const { return FRequetes.at(static_cast<size_t>(AIndex)).get(); }
  // The table registered under exactly that class; nil when none.
  TXiClientServeur_* TableDeClasse(TClassXiCS AClasse) const;
  // Exact registration first, else the first table of that class or a subclass (cached).
  TXiClientServeur_* ChercherTable(TClassXiCS AClasse);
  template <class T>
  T* Table() {
    return static_cast<T*>(ChercherTable(&T::ClasseStatique()));
  }
  // Raises EProxyNonRecense_GraveNePasIgnorer "Service non recensé %s" when missing.
  TRef<IInterface> GetService(const TGUID& AGuid) const;
  bool TryGetService(const TGUID& AGuid, TRef<IInterface>& AService) const;

  TRef<IChiffreur> Chiffreur() const { return ChiffreurCourant(FChiffreurBase.Get()); }
  TypeChaineChiffree ChiffrerChaine(std::string_view AValeur) const { return ChiffrerChaineBase(FChiffreurBase.Get(), AValeur); }
  std::string DechiffrerChaine(const TypeChaineChiffree& AChaine) const {
    return DechiffrerChaineBase(FChiffreurBase.Get(), AChaine);
  }
  const TRef<IChiffreurBase>& ChiffreurBase() const { return FChiffreurBase; }

  // Transactions. DebuterTransaction needs a transaction object.
  TRef<ITransactionBase> DebuterTransaction(bool ALocale);
  // True while the current transaction is local; false without a transaction object.
  bool EtatTransactionBase() const;
  // Nil without a transaction object.
  TGestionnaireInvocateursMultiples* GestionnaireInvocateursTransactions() const;
  const TRef<IBaseTrans>& TransactionBase() const { return FTransactionBase; }
  TListeObjetsTransactionnels& ObjetsTransactionnels() { return FObjetsTransactionnels; }

  // Emptying and set-up for the loaded base.
  void ViderTables();
  void InitialiserReferencementsTables();

  TPublisherBaseXi& Publisher() const { return *FPublisher; }
  TDictionnaireExtensions& Extensions() const { return *FExtensions; }
  TAssocParGenreValeurEtTable& AssocGenres() const { return *FAssocGenres; }
  const TRef<IInterlocuteur>& Interlocuteur() const { return FInterlocuteur; }
  TGestionnaireInvocateursMultiplesCS* GestInvocateursCS() const { return FGestInvocateursCS; }
  int32_t ModeBase() const { return FModeBase; }
  int32_t ValeurCreation() const { return FValeurCreation; }
  const std::string& IdentifiantBase() const { return FIdentifiantBase; }

private:
  friend class TSetupBaseXi;
  template <class T>
  using TPropre = std::unique_ptr<T, TLibererObjet>;

  TRef<IInterlocuteur> FInterlocuteur;
  TPropre<TDictionnaireExtensions> FExtensions;
  TPropre<TDictionnaireObjetParClasse> FObjetsParClasse;
  TGestionnairesArticlesInitiaux FGestionnairesArticlesInitiaux;
  std::map<TClassXiCS, TXiClientServeur_*> FTablesParClasse;
  std::map<TClassXiCS, TXiClientServeur_*> FCacheTables;
  int32_t FModeBase = 0;
  int32_t FValeurCreation;
  std::string FIdentifiantBase;
  TRef<IBaseTrans> FTransactionBase;
  TListeObjetsTransactionnels FObjetsTransactionnels;
  std::vector<TPropre<TParametresBase>> FParametres;
  std::vector<TPropre<TXiClientServeur_>> FTables;
  std::vector<TPropre<TRequetesXi>> FRequetes;
  TPropre<TAssocParGenreValeurEtTable> FAssocGenres;
  std::unique_ptr<TPublisherBaseXi> FPublisher;
  TGestionnaireInvocateursMultiplesCS* FGestInvocateursCS = nullptr;  // not owned
  TRef<IChiffreurBase> FChiffreurBase;
};

// The wiring of a base by whoever loads it (never instantiated).
class TSetupBaseXi {
public:
  TSetupBaseXi() = delete;
  static void AffecterTransactionBase(TBaseXi& ABaseXi, TRef<IBaseTrans> ATransaction);
  static void AffecterIdentifiantBase(TBaseXi& ABaseXi, const std::string& AIdentifiant) {
    ABaseXi.FIdentifiantBase = AIdentifiant;
  }
  // Both nil to detach.
  static void AffecterInterlocuteur(TBaseXi& ABaseXi, TRef<IInterlocuteur> AInterlocuteur,
                                    TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS);
  // Opens a level on every table and on the transactional objects.
  static TypeTransactionBaseXi DebuterTransactionTables(TBaseXi& ABaseXi);
};

// A notification proxy declared on the client/server invoker manager of a base.
class TDeclProxyNotifBaseXi : public TDeclProxyNotification {
public:
  TDeclProxyNotifBaseXi(TBaseXi* ABaseXi, TRef<IInvocateurService> AInvocateurService)
      : TDeclProxyNotification(ABaseXi->GestInvocateursCS(), std::move(AInvocateurService)), FBaseXi(ABaseXi) {}
  TBaseXi* BaseXi() const { return FBaseXi; }

private:
  TBaseXi* FBaseXi;
};

}  // namespace qv
