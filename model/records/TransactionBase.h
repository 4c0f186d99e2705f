// The transactions of a base: one level over all its tables and parameter sets at once,
// nested, committed or rolled back as a whole, with what a level carries along
// (information told of its outcome, treatments run after its commit). A local level is a
// dry run: it is meant to be rolled back and is never written, broadcast or sent.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/base/Interface.h"
#include "core/base/Objet.h"

namespace qv {

// The case of a rolled-back level, in the order of the level's mode (0, 1, 2).
enum TypeCasSimuRollback : uint8_t {
  cRollbackHorsSimu,     // an ordinary level
  cRollbackRestantSimu,  // a local level inside a local parent: the base stays local
  cRollBackSortieSimu,   // the outermost local level: the base leaves local mode
};

enum TypeEvenementTransaction : uint8_t { evtTransactionDebut, evtTransactionCommit, evtTransactionRollback };

struct ITransactionBase;
// The serialised form of one modification command, declared with the commands.
struct TypeCommandeSerialisee;
using TEvenementTransaction = TypeMethode<void(ITransactionBase*, TypeEvenementTransaction)>;

// Information a level keeps and tells of its outcome; the level owns it.
class TInfosTransactionSupplementaire : public TObjet {
public:
  explicit TInfosTransactionSupplementaire(std::string ANom) : FNom(std::move(ANom)) {}
  const std::string& Nom() const { return FNom; }
  virtual void Rollback(TypeCasSimuRollback AEtaitSimulation) = 0;
  virtual void Commit() {}

private:
  std::string FNom;
};

// A treatment run after a successful commit; the level owns it.
class TTraitementPostCommit : public TObjet {
public:
  explicit TTraitementPostCommit(std::string ANom) : FNom(std::move(ANom)) {}
  const std::string& Nom() const { return FNom; }
  virtual void Traiter() = 0;

private:
  std::string FNom;
};

struct ITransactionBase : IInterface {
  QV_INTERFACE("{74971933-46B2-426F-8A67-2ADF27A9B759}");
  // 0 for an outermost level, the parent's + 1 otherwise.
  virtual int32_t Niveau() = 0;
  // Commit and Rollback are called on the innermost level; each ends it and makes its
  // parent current again.
  virtual void Rollback() = 0;
  virtual void Commit() = 0;
  virtual TRef<ITransactionBase> DebuterTransaction(bool ALocale) = 0;
  // The level takes the informations over; answers how many were added.
  virtual int32_t AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const> AInfos) = 0;
  // The first one of that name; nil when none.
  virtual TInfosTransactionSupplementaire* InfosSupplementaires(const std::string& ANom) = 0;
  virtual void AjouterTraitementPostCommit(TTraitementPostCommit* ATraitement) = 0;
  virtual TTraitementPostCommit* TraitementPostCommit(const std::string& ANom) = 0;
  virtual TRef<ITransactionBase> TransactionParente() = 0;
  // Started local, or opened inside a local level.
  virtual bool EstLocale() = 0;
};

// The transaction object of a base.
struct IBaseTrans : IInterface {
  QV_INTERFACE("{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
  // A new level on top of the current one, which it replaces as current.
  virtual TRef<ITransactionBase> DebuterTransaction(bool ALocale) = 0;
  virtual TRef<ITransactionBase> GetTransactionCourante() = 0;
  virtual void SetTransactionCourante(TRef<ITransactionBase> ATransaction) = 0;
  virtual bool EstEnTransactionLocale() = 0;
  // The subscribers of TEvenementTransaction.
  virtual TGestionnaireInvocateursMultiples& GetGestionnaireInvocateurs() = 0;
};

// A level of a base with a file: it gathers the commands of its changes.
struct ITransactionZurUriz : ITransactionBase {
  QV_INTERFACE("{4EFC033F-B288-4A2A-9452-AB8150493605}");
  // Handed to the parent on commit; to the file and the clients at the outermost level.
  virtual void AjouterCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) = 0;
  // The command flows held back during the level are played when it ends.
  virtual void MarquerCommandesRetenues() = 0;
};

// The transaction object of a base with a file.
struct IZurUrizTrans : IBaseTrans {
  QV_INTERFACE("{4BED4A90-2294-434F-B03A-3D1026A57E8B}");
  // A local level is counted while it is open.
  virtual void ForcerNotifieurInterlocuteur() = 0;
  virtual void LibererNotifieurInterlocuteur() = 0;
  virtual void EcrireEtDiffuserCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes, bool AForcer) = 0;
  virtual void Enregistrer() = 0;
  virtual void ExecuterCommandesRetenues() = 0;
};

}  // namespace qv
