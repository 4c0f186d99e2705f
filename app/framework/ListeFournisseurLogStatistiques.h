// The application's list of statistics-log providers and the daily transfer of their previous
// day: each file is copied to a temporary file, enciphered as a secured archive into
// "<destination>/<sub-folder>/<provider>/<file>s", and the copy deleted. A provider's failure
// is journalled and never stops the others.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "comm/invocation/DeclProxyNotification.h"
#include "core/base/AdminJournalEvenement.h"
#include "core/base/FournisseurFichierTemporaire.h"
#include "core/base/LogStatistiques.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/serialisation/ServiceInvocable.h"

namespace qv {

struct IGestionChiffrementRSACertificat;

// The same transfer asked of the connected programs, as a notification.
QV_INTERFACE_INVOCABLE(INotifCSFournisseurLogStatistiques, "{C6D833E5-5F1E-42E1-9449-1DB63D5C490E}",
                       (void, TransfererLogHierVers, (const std::string&, ADestination)));

class TNotifCPFournisseurLogStatistiques : public TDeclProxyNotification {
public:
  using TDeclProxyNotification::TDeclProxyNotification;

protected:
  void DefinirProxies() override;
};

// Declares the notification's proxy (no value, asynchronous) on the server's manager; the
// calls go out through AInvocateurService (nil: the proxy is only registered).
void DeclarerProxyNotifCPFournisseurLogStatistiques(TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS,
                                                    TRef<IInvocateurService> AInvocateurService = nullptr);

class TListeFournisseurLogStatistiques : public TAvecInterfaces<TObjetInterfacable, IListeFournisseurLogStatistiques> {
public:
  static constexpr int32_t KTailleBlocChiffrement = 0x500000;

  TListeFournisseurLogStatistiques(TRef<IAdminJournalEvenement> AJournal,
                                   TRef<IFournisseurFichierTemporaireApplicatif> AFournisseurFichierTemporaire,
                                   TRef<IGestionChiffrementRSACertificat> AGestionChiffrement,
                                   const std::string& ASousDossier, TypeProduitVexorSystemes AProduit);
  ~TListeFournisseurLogStatistiques() override;

  int32_t AjouterFournisseur(const TRef<IFournisseurLogStatistiques>& AFournisseur) override;
  int32_t RetirerFournisseur(IFournisseurLogStatistiques* AFournisseur) override;
  void ViderFournisseurs() override { FFournisseurs.clear(); }
  int32_t NombreFournisseurs() override { return static_cast<int32_t>(FFournisseurs.size()); }
  TRef<IFournisseurLogStatistiques> Fournisseur(int32_t APosition) override;
  void TransfererLogHierVers(const std::string& ADestination) override;

private:
  std::vector<TRef<IFournisseurLogStatistiques>> FFournisseurs;
  TRef<IAdminJournalEvenement> FJournal;
  TRef<IFournisseurFichierTemporaireApplicatif> FFournisseurFichierTemporaire;
  TRef<IGestionChiffrementRSACertificat> FGestionChiffrement;
  std::string FSousDossier;
  TypeProduitVexorSystemes FProduit;
};

}  // namespace qv
