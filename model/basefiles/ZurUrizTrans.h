// The loaded base with a file that is also the transaction object of its base of tables.
// While it emits commands, every change of its stored tables and parameters becomes a
// modification command: written to the end of the base file and broadcast at once outside
// a transaction, else kept by the transaction and written, made durable and broadcast by
// the commit of the outermost one (a rollback drops them).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/serialisation/Parametre.h"
#include "model/basefiles/ZurUriz.h"
#include "model/records/CommandeModification.h"
#include "model/records/LectureEcritureCommandes.h"
#include "model/records/SessionDeTravail.h"
#include "model/records/TransactionBase.h"

namespace qv {

// How a stored parameters block hands a change of its parameters to its base.
struct IGestionZudModifParametreBase : IInterface {
  QV_INTERFACE("{DFFE29EC-D00D-4C9D-B38F-EEC8F5644296}");
  virtual void ModifierParametre(const std::string& ANom, int32_t AValeur,
                                 const std::vector<TRef<ICustomParametre>>& AParametres, bool AForcer) = 0;
};

class TZurUrizTrans : public TAvecInterfaces<TZurUriz, IZurUrizTrans, IGestionZudModifParametreBase> {
public:
  TZurUrizTrans(int32_t ANumero, TBaseXi* ABaseXi, uint32_t AOptions, TypeApplicationZurUriz AApplication,
                std::string AExtension, TRef<IListeZudFormatterClass> AListeFormatters,
                TRef<IPersonnalisationZurUriz> APersonnalisation = nullptr);
  ~TZurUrizTrans() override;

  // IBaseTrans
  // Without ALocale, refused on a remote base: "Il est impossible de démarrer une transaction sur une base distante."
  TRef<ITransactionBase> DebuterTransaction(bool ALocale) override;
  TRef<ITransactionBase> GetTransactionCourante() override;
  // A level without ITransactionZurUriz leaves no current transaction.
  void SetTransactionCourante(TRef<ITransactionBase> ATransaction) override;
  bool EstEnTransactionLocale() override { return CommandesSuspendues(); }
  TGestionnaireInvocateursMultiples& GetGestionnaireInvocateurs() override { return Invocateurs(); }

  // IZurUrizTrans: while a local level is open, the tables notify through the interlocutor.
  void ForcerNotifieurInterlocuteur() override { TZurUriz::ForcerNotifieurInterlocuteur(); }
  void LibererNotifieurInterlocuteur() override { TZurUriz::LibererNotifieurInterlocuteur(); }
  // Written (when AForcer or writing is active) before being broadcast (when writing is active).
  void EcrireEtDiffuserCommandes(const TypeCommandesSerialisees& ACommandes, bool AForcer) override;
  // The whole base; failures are raised.
  void Enregistrer() override;
  using TZurUriz::Enregistrer;
  void ExecuterCommandesRetenues() override;

  // IGestionZudModifParametreBase
  void ModifierParametre(const std::string& ANom, int32_t AValeur, const std::vector<TRef<ICustomParametre>>& AParametres,
                         bool AForcer) override;

  // Command writing. A base without a writer emits no command.
  void AffecterEcrivainCommandes(TRef<IEcrivainDirectCommandesModifications> AEcrivain,
                                 TRef<INotifiantCommandesModifications> ANotifiant) override;
  // The base's command control (IControleBase) tells whether a writer is attached and
  // whether commands are recorded and broadcast.
  using TZurUriz::AffecterEcrivainCommandes;
  // The direct writer over this base's file, journalling into the base of tables' event journal.
  TRef<IEcrivainDirectCommandesModifications> CreerEcrivainDirect();

  // What the stored tables and parameters ask before and while emitting.
  bool CommandesSuspendues() override;
  bool EnTransaction() override { return FTransactionCourante.Get() != nullptr; }
  bool PeutEmettreCommandes();
  // The caller keeps and frees ACommande.
  void EmettreCommande(TCommandeModification& ACommande, bool AForcer);
  // Rolls back every open transaction first.
  bool ViderTamponsFichier() override;

  bool EstDistante() const;

  // Plays a command section stored in the base file.
  void LireEtExecuterCommande(IFormatter& AFormateur, int64_t ATaille) override;

protected:
  virtual TRef<ITransactionZurUriz> CreerTransaction(bool ALocale);
  bool ObtenirInterface(const TGUID& AIID, void** AObj) override;
  void AfterConstruction() override;
  void LibererInstance() override;

private:
  void DetacherBaseXi();

  TRef<ITransactionZurUriz> FTransactionCourante;
  TRef<IEcrivainDirectCommandesModifications> FEcrivain;
  TRef<INotifiantCommandesModifications> FNotifiant;
  bool FBaseXiLiee = false;
};

}  // namespace qv
