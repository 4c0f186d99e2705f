// The server side of the transfers of large flows with clients (a base, an archive, users'
// parameters): a flow prepared for a client to download, or made ready to receive one it
// uploads, kept in a temporary file or in memory under a transfer number, served and stored
// packet by packet at the positions the client asks for, and ended by the client, by its
// departure, by the purge of transfers left open, or by the manager's end. Only the client
// that opened a transfer reaches it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "comm/transfert/GestionDeconnexions.h"
#include "core/base/FournisseurFichierTemporaire.h"
#include "core/base/TachePlanifiee.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "core/serialisation/ExtensionsApplication.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"
#include "model/basefiles/GestionFlux.h"

namespace qv {

using TInfosFluxDetenues = std::unique_ptr<TInfosFlux, TLibererObjet>;

// A row of the list of transfers.
struct TypeInfosTransfert {
  std::string NomClasse;       // the flow manager's name
  std::string IDInterlocuteur;  // the client's GUID as text
  TypeTraitementFlux Sens = TF_Production;
  TDateTime DateDebut = 0;  // the creation time
  int64_t TailleTotale = 0;
  int64_t Position = 0;
};
using TypeTableauInfosTransferts = std::vector<TypeInfosTransfert>;

inline constexpr char KNoeudStatistiquesTransfertsFlux[] = "StatistiquesTransfertsFlux";
inline constexpr char KCleRepertoireTravailGrosFichier[] = "REPERTOIRETRAVAILGROSFICHIER";

struct IGestionnaireTransfertFluxServeur : IInterface {
  QV_INTERFACE("{830A5021-806F-4566-B8E8-6678F5E35D6D}");
  // Takes AInfosFlux over; the produced information stays the transfer's. Raises
  // "GestionFlux non trouvé" when no manager produces such a flow.
  virtual uint32_t PreparerEnvoi(const TGUID& AIdInterlocuteur, TInfosFlux* AInfosFlux, int64_t& ATaille,
                                 TInfosFlux*& AInfosFluxProduit) = 0;
  // The packet at APosition, at most ACompte bytes (fewer at the end of the flow). False, and
  // nothing copied, for a transfer that is not the caller's, a negative position or a count
  // outside 0 to the packet cap.
  virtual bool LireFlux(const TGUID& AIdInterlocuteur, uint32_t ANumero, int64_t APosition, int64_t ACompte, TypeOctets& ATampon) = 0;
  // Takes AInfosFlux over; ATaille: the size the client announces (refused below 0).
  virtual uint32_t PreparerReception(const TGUID& AIdInterlocuteur, TInfosFlux* AInfosFlux, int64_t ATaille) = 0;
  // Stores ACompte bytes of ATampon at APosition. False, and nothing written, for a transfer
  // that is not the caller's, a count outside 0 to the packet cap or above the bytes given,
  // or a packet reaching past the size announced.
  virtual bool EcrireFlux(const TGUID& AIdInterlocuteur, uint32_t ANumero, int64_t APosition, int64_t ACompte,
                          std::span<const uint8_t> ATampon) = 0;
  virtual void AjouterGestionFlux(const TRef<IGestionFlux>& AGestionFlux) = 0;
  virtual void RetirerGestionFlux(IGestionFlux* AGestionFlux) = 0;
  // Saves the managers' statistics and empties the list.
  virtual void ViderGestionsFlux() = 0;
  // Ends the caller's transfer; with ASucces a received flow is used and what its use gave
  // comes back (the caller owns it), else nothing.
  virtual TInfosFluxDetenues TerminerTransfert(const TGUID& AIdInterlocuteur, uint32_t ANumero, bool ASucces) = 0;
  virtual int32_t NombreTransferts() = 0;
  virtual void EcrireStatistiquesTransferts(TElementXml ANoeudParent) = 0;
  // The transfers created before ADateLimite; their count.
  virtual int32_t InfosTransferts(TDateTime ADateLimite, TypeTableauInfosTransferts& AInfos) = 0;
  virtual int64_t TailleTotaleTransferts() = 0;
};

class TGestionnaireTransfertFluxServeur : public TAvecInterfaces<TObjetInterfacable, IGestionnaireTransfertFluxServeur> {
public:
  // AJournal and AStatistiques may be nil; without a folder manager or a temporary-file
  // provider the flows that a manager sends to a file go to the system's temporary folder.
  TGestionnaireTransfertFluxServeur(TRef<IInterlocuteur> AInterlocuteur, TRef<IGestionDeconnexions> AGestionDeconnexions,
                                    TRef<IJournalException> AJournal, TRef<IPersistanceParametresApplicatif> AStatistiques,
                                    TRef<IFournisseurFichierTemporaireApplicatif> AFournisseurFichierTemporaire,
                                    TRef<IGestionnaireRepertoire> AGestionnaireRepertoire);
  ~TGestionnaireTransfertFluxServeur() override;

  uint32_t PreparerEnvoi(const TGUID& AIdInterlocuteur, TInfosFlux* AInfosFlux, int64_t& ATaille, TInfosFlux*& AInfosFluxProduit) override;
  bool LireFlux(const TGUID& AIdInterlocuteur, uint32_t ANumero, int64_t APosition, int64_t ACompte, TypeOctets& ATampon) override;
  uint32_t PreparerReception(const TGUID& AIdInterlocuteur, TInfosFlux* AInfosFlux, int64_t ATaille) override;
  bool EcrireFlux(const TGUID& AIdInterlocuteur, uint32_t ANumero, int64_t APosition, int64_t ACompte,
                  std::span<const uint8_t> ATampon) override;
  void AjouterGestionFlux(const TRef<IGestionFlux>& AGestionFlux) override;
  void RetirerGestionFlux(IGestionFlux* AGestionFlux) override;
  void ViderGestionsFlux() override;
  TInfosFluxDetenues TerminerTransfert(const TGUID& AIdInterlocuteur, uint32_t ANumero, bool ASucces) override;
  int32_t NombreTransferts() override { return static_cast<int32_t>(FTransferts.size()); }
  void EcrireStatistiquesTransferts(TElementXml ANoeudParent) override;
  int32_t InfosTransferts(TDateTime ADateLimite, TypeTableauInfosTransferts& AInfos) override;
  int64_t TailleTotaleTransferts() override;

  // Ends, unsuccessfully, every transfer created 6 whole hours or more ago, and journals them.
  void SupprimerTransfertsObsoletes();
  // The temporary files of the open transfers.
  std::vector<std::string> FichiersTemporaires() const;

  class TTransfert;

private:
  class TAbonneDeconnexions;
  class TTacheSuppressionTransfertDeConnexionsObsoletes;

  TRef<IGestionFlux> ChoisirGestionFlux(TInfosFlux& AInfosFlux, TypeTraitementFlux ATraitement);
  void CreerFlux(TTransfert& ATransfert, int64_t ATailleIndicative);
  uint32_t Enregistrer(std::unique_ptr<TTransfert> ATransfert);
  // The caller's transfer; nil for a number unknown or another client's.
  TTransfert* TransfertDe(const TGUID& AIdInterlocuteur, uint32_t ANumero);
  TInfosFluxDetenues Terminer(uint32_t ANumero, bool ASucces);
  void TerminerTransfertsDe(const TGUID& AIdInterlocuteur);
  void SauverStatistiques();

  TRef<IInterlocuteur> FInterlocuteur;
  TRef<IGestionDeconnexions> FGestionDeconnexions;
  TRef<IAbonneDeconnexions> FAbonneDeconnexions;
  TRef<IJournalException> FJournal;
  TRef<IPersistanceParametresApplicatif> FStatistiques;
  TRef<ITachePlanifieeMin> FTacheSuppression;
  TRef<IFournisseurFichierTemporaireApplicatif> FFournisseurFichierTemporaire;
  TRef<IGestionnaireRepertoire> FGestionnaireRepertoire;
  std::vector<TRef<IGestionFlux>> FGestionsFlux;
  uint32_t FDernierNumero = 0;
  std::map<uint32_t, std::unique_ptr<TTransfert>> FTransferts;
};

// "dd/mm/yyyy hh:nn:ss" of a local date-time, "/" being the date separator.
std::string FormaterDateHeureTransfert(TDateTime ADate);

}  // namespace qv
