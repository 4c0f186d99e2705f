// The command reader and writer of a loaded base: turns a command into its serialised
// form when a transaction records it, and on a receiver plays the broadcast streams of
// commands on the base, telling the subscribers before and after. Streams that cannot be
// played yet (updates locked, a stream already playing, the base inside a transaction) are
// kept and played later: refused ones first, then locked ones, then the new one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/serialisation/ServiceInvocable.h"
#include "model/records/CommandeModification.h"
#include "model/records/ZudFormatter.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IAbonneExecutionCommandesSurClient, "{B38C1CAD-FBC3-4393-B243-D9046B2B2EE1}",
                       (void, SurAvantExecutionCommandes, (bool, AEstEmetteur)),
                       (void, SurApresExecutionCommandes, (bool, AEstEmetteur)));

// The base's event manager: its invoker of IAbonneExecutionCommandesSurClient reaches the subscribers.
using TypeAbonnesExecutionCommandes = TGestionnaireInvocateursMultiples;

// Commands in their wire form, which is also the command section of a base file: the
// formatter of a command reader/writer that knows nothing else of a base file.
class TZudFormatterCommandes : public TZudFormatter {
  QV_CLASSE(TZudFormatterCommandes, TZudFormatter)
public:
  using TZudFormatter::TZudFormatter;
  bool CommandeSuivante() override;
  TRef<IResultat> LireCommande(TCommandeModification*& ACommande) override;
  TRef<IResultat> EcrireCommande(TCommandeModification& ACommande) override;
  int32_t LireVersionEtInfosChiffrement(TypeVersion&, uint8_t&, TypeInfosChiffrementBase&) override { return -1; }
  static uint8_t ProduitFormat() { return 0; }
};

class TListeZudFormatterClassCommandes : public TListeZudFormatterClass {
protected:
  void DeclarerClasses() override;
};

class TLectureEcritureCommandesModifications : public TObjet {
public:
  TLectureEcritureCommandesModifications(TRef<IListeZudFormatterClass> AListeZudFormatterClass,
                                         TRef<IContexteSerialisation> AContexteSerialisation);
  ~TLectureEcritureCommandesModifications() override;

  TypeCommandeSerialisee SerialiserCommande(TCommandeModification& ACommande);
  void VerrouillerMAJ() { FMajVerrouillee = true; }
  void DeverrouillerMAJ(TypeAbonnesExecutionCommandes* AGestionnaireEvenement);
  // AEstEmetteur: the stream comes from this receiver's own changes.
  void LireCommandes(const TypeOctets& AFluxCommandes, TypeAbonnesExecutionCommandes* AGestionnaireEvenement,
                     bool AEstEmetteur);
  void ExecuterCommandesNonTraiteesCarTransaction(TypeAbonnesExecutionCommandes* AGestionnaireEvenement);

  bool MajVerrouillee() const { return FMajVerrouillee; }
  const std::vector<TypeOctets>& BufferCommandes() const { return FBufferCommandes; }
  const std::vector<TypeOctets>& BufferCommandesNonJoueesCarTransaction() const { return FBufferCommandesNonJoueesCarTransaction; }

private:
  // Plays AFlux. When a command raises, AReprise receives the offset of that command, from
  // which the stream must resume: the commands before it ran and must not run again.
  void JouerFlux(const TypeOctets& AFlux, TypeAbonnesExecutionCommandes* AGestionnaireEvenement, bool AEstEmetteur,
                 bool AIgnorerNotifications, size_t& AReprise);
  void JouerTampon(std::vector<TypeOctets>& ATampon, TypeAbonnesExecutionCommandes* AGestionnaireEvenement,
                   bool AIgnorerNotifications);

  TRef<IListeZudFormatterClass> FListeZudFormatterClass;
  std::unique_ptr<TFluxMemoire, TLibererObjet> FStreamTravail;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> FFormatter;
  std::unique_ptr<TZudFormatter, TLibererObjet> FZudFormatter;
  TRef<IContexteSerialisation> FContexteSerialisation;
  bool FMajVerrouillee = false;
  std::vector<TypeOctets> FBufferCommandes;
  std::vector<TypeOctets> FBufferCommandesNonJoueesCarTransaction;
};

}  // namespace qv
