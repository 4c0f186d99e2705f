// Who is connected to the data server and on what: the invocable service that lists the
// connected clients with their session, requested base and exclusive-mode state, disconnects
// one with a reason and tells whether the server is exclusive; and the routine that
// disconnects one client session, telling it why through its callback first. Listing and
// disconnecting need the business-administration right.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/server/GestionEtatModeExclusif.h"
#include "app/server/ServiceServeurAvecSession.h"
#include "comm/tcp/ServicesLogin.h"

namespace qv {

QV_ENUMERATION(TypeGenreCumulUtilisateurConnecte, gcuc_aucun, gcuc_relais, gcuc_mode)

// One connected client as the console lists it; the display-only fields (ValeurTri to Pere,
// StrAffiche, GenreCumul, Version) are the console's.
struct TypeAffUtilisateurConnecte {
  int32_t ValeurTri = 0;
  bool Visible = false;
  bool Deploye = false;
  bool Deployable = false;
  uint32_t Pere = 0;
  bool ConnexionDirecte = false;
  TGUID IdentifiantPasserelle;
  TGUID IdSession;
  uint32_t IdentUtilisateur = 0;
  TypeGenreApplicationVexor GenreClient = GAV_Client;
  TypeStatutConnexion Statut = TypeStatutConnexion::AutoriseModif;
  TypeProduitVexorSystemes Produit = PVX_QV;
  std::string Poste;
  std::string Espace;
  std::string StrVersion;
  std::string StrIdentite;
  std::string StrBase;
  TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
  uint8_t GenreUtilisateur = 0;
  double HeureConnexion = 0;
  bool ModeExclusif = false;
  bool ModeExclusifVerrouille = false;
  std::array<std::string, 7> StrAffiche;
  TypeGenreCumulUtilisateurConnecte GenreCumul = gcuc_aucun;
  // The version's numbers: on the wire a TypeVersion is its count, then each number.
  std::vector<uint32_t> Version;
};
QV_ENREGISTREMENT(TypeAffUtilisateurConnecte, ValeurTri, Visible, Deploye, Deployable, Pere, ConnexionDirecte, IdentifiantPasserelle,
                  IdSession, IdentUtilisateur, GenreClient, Statut, Produit, Poste, Espace, StrVersion, StrIdentite, StrBase,
                  GenreBaseDemandee, GenreUtilisateur, HeureConnexion, ModeExclusif, ModeExclusifVerrouille, StrAffiche, GenreCumul,
                  Version)
using TAffUtilisateurConnecteDynArray = std::vector<TypeAffUtilisateurConnecte>;

// The sessions of the clients the console suspects (their session GUIDs).
using TypeSessionsClients = std::vector<TGUID>;

QV_INTERFACE_INVOCABLE(INotifInfosClients, "{8E5D3B71-0C2A-4F94-B6E8-2A7F1D9C4E06}",
                       (void, DemandeInfosClients, (const TypeSessionsClients&, AClientsSuspects)));

QV_INTERFACE_INVOCABLE(IServiceInfosServeur, "{515466C2-8F10-4456-A893-DC85B95C1558}",
                       (void, GetInfosClientsConnectes, (TypeFiltresAffSession, AFiltres), (TSortie<bool>&, AServeurModeExclusif),
                        (TSortie<TAffUtilisateurConnecteDynArray>&, ATableau)),
                       (void, DeconnecterClientConnecte, (const TGUID&, AIdSessionUtilisateur), (TypeModeDeconnexionApplicatif, AMode)),
                       (void, DemanderInfosClients, (const TypeSessionsClients&, AClientsSuspects)),
                       (void, NombreClientsConnectes, (TSortie<int32_t>&, ANbClients), (TSortie<int32_t>&, ANbRelais)),
                       (void, GetModeExclusifServeur, (TSortie<bool>&, AServeurModeExclusif)),
                       (void, SetNotifInfosClients, (TRef<INotifInfosClients>, ANotifInfosClients)));

// Cuts the connection through which a remote interlocutor is reached, telling the client the
// reason at the transport level.
using TypeCoupureInterlocuteur = std::function<void(const TGUID& AIdInterlocuteur, TypeModeDeconnexionApplicatif AMode)>;

// The session's client is told AMode through its callback (when it gave one), then its
// interlocutor is cut; an unknown session is ignored.
void DeconnecterSessionClient(const TypeCoupureInterlocuteur& ACouper, IGestionSessionsUtilisateurs& ASessions, const TGUID& AIdSession,
                              TypeModeDeconnexionApplicatif AMode);

class TServiceInfosServeur : public TAvecInterfaces<TServiceServeurAvecSession, IServiceInfosServeur> {
public:
  // AInfosGenreBase and AEtatModeExclusif may be nil.
  TServiceInfosServeur(TListeProxiesServicesInvocables* AListeProxies, TRef<IGestionSessionsUtilisateurs> ASessions,
                       TypeAppelantCourant AAppelant, TypeCoupureInterlocuteur ACouper,
                       TRef<IInfosGenreBaseInterlocuteurDistant> AInfosGenreBase, TRef<IConsultationEtatModeExclusif> AEtatModeExclusif);

  void GetInfosClientsConnectes(TypeFiltresAffSession AFiltres, TSortie<bool>& AServeurModeExclusif,
                                TSortie<TAffUtilisateurConnecteDynArray>& ATableau) override;
  void DeconnecterClientConnecte(const TGUID& AIdSessionUtilisateur, TypeModeDeconnexionApplicatif AMode) override;
  void DemanderInfosClients(const TypeSessionsClients& AClientsSuspects) override;
  void NombreClientsConnectes(TSortie<int32_t>& ANbClients, TSortie<int32_t>& ANbRelais) override;
  void GetModeExclusifServeur(TSortie<bool>& AServeurModeExclusif) override;
  void SetNotifInfosClients(TRef<INotifInfosClients> ANotifInfosClients) override { FNotifInfosClients = std::move(ANotifInfosClients); }

protected:
  void DefinirProxies() override;

private:
  TypeCoupureInterlocuteur FCouper;
  TRef<IInfosGenreBaseInterlocuteurDistant> FInfosGenreBase;
  TRef<IConsultationEtatModeExclusif> FEtatModeExclusif;
  TRef<INotifInfosClients> FNotifInfosClients;
};

}  // namespace qv
