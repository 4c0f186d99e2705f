// The server's login services as a client of the TCP layer calls them, the answers they give,
// the callback through which the server tells a client why it disconnects it, and the
// client's login events. The method order of each interface is its wire numbering:
// IServiceLoginVexor extends IServiceLogin, whose three methods it repeats first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "comm/invocation/Methode.h"
#include "comm/invocation/SerialisateurParametreCallback.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/serialisation/VersionFormes.h"
#include "core/base/vocabulary/Administration.h"
#include "core/crypto/IdentifiantsChiffres.h"
#include "core/crypto/SecurisationCompte.h"
#include "core/serialisation/Enregistrement.h"
#include "core/serialisation/ServiceInvocable.h"
#include "model/basefiles/CallbackFinFabricationFlux.h"

namespace qv {

// What the identification step tells a client about the user it named: how the server
// compares the login and the password, and the random mixed into the password's fingerprint.
struct TypeReponseIdentificationUtilisateurLoginVexor {
  TCompareOptions ModeComparaisonLogin = 0;
  TCompareOptions ModeComparaisonMotDePasse = 0;
  std::string AleaPourEmpreinteMotDePasse;
};
QV_ENREGISTREMENT(TypeReponseIdentificationUtilisateurLoginVexor, ModeComparaisonLogin, ModeComparaisonMotDePasse,
                  AleaPourEmpreinteMotDePasse)

// The deciphered answer of the authentication step:
//   offset 0   1 byte   GenreUtilisateur
//   offset 1   4 bytes  IdentUtilisateur, little-endian
//   offset 5   rest     SecretChiffrement, the channel key
struct TypeReponseAuthentificationUtilisateur {
  TypeOctets SecretChiffrement;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;

  // False for fewer than 5 bytes.
  static bool TryLire(const TypeOctets& AOctets, TypeReponseAuthentificationUtilisateur& AReponse);
  TypeOctets Ecrire() const;
  // The secret is a key: its bytes are wiped.
  void Effacer();
};

// The methods of IServiceLogin, which IServiceLoginVexor starts with.
#define QV_METHODES_SERVICE_LOGIN (TypeOctets, InitialiserLogin, (TypeGenreApplicationVexor, AGenreClient), (TypeProduitVexorSystemes, AGenreProduit), \
  (TypeModeDeLogin, AModeLogin), (TypeMethodeDeLogin, AMethodeLogin), (const std::string&, AGUIDService), \
  (TypeGenreBaseDemandee, AGenreBaseDemandee), (const std::string&, AIdentifiantBase), \
  (uint32_t, AIdentServeurDonnees)), \
  (TypeResultatReponseLogin, SeLoguer, (TypeStatutConnexion, AStatutDemande), (TypeDemandeJeton, ADemanderJeton), \
  (const TGUID&, AJetonRelogin), (const TypeMotDePasseChiffre&, AIdentifiantSystemeSourceConnexion), \
  (std::span<const TypeMotDePasseChiffre>, AAnciensIdentifiantsSystemeSourceConnexion), \
  (const TypeMotDePasseChiffre&, AJetonReconnexionDoubleAuth), (const TypeOctets&, ADonneesOpaques), \
  (TSortie<TypeStatutConnexion>&, AStatutObtenu), (TSortie<bool>&, ARetrogradeEnConsult), \
  (TSortie<TGUID>&, AJetonObtenu), (TSortie<TypeInfosIHMSecurisationCompte>&, AInfosIHMSecurisationCompte)), \
  (void, SeDeloguer, (const TGUID&, AIdSession))

QV_INTERFACE_INVOCABLE(IServiceLogin, "{82D25531-3368-4C83-93D3-3B3A75FCCCAE}", QV_METHODES_SERVICE_LOGIN);

QV_INTERFACE_INVOCABLE(IServiceLoginVexor, "{0C436F3D-AB07-40AD-BF9D-A761E6765F11}", QV_METHODES_SERVICE_LOGIN,
                       (TypeReponseIdentificationUtilisateurLoginVexor, IdentifierUtilisateur, (TypeOctets&, ADonneesOpaquesLogin),
                        (const TypeOctets&, AReponseDefiIdentification)),
                       (TypeOctets, AuthentifierUtilisateur, (TypeOctets&, ADonneesOpaquesLogin),
                        (const TypeOctets&, AReponseDefiAuthentification)),
                       (void, GetJetonLogin, (TypeGenreSession, AGenreSession), (TypeProduitVexorSystemes, AProduit),
                        (TypeGenreApplicationVexor, AGenreApplicatif), (const TypeVersion&, AVersion), (TypeStatutConnexion, AStatutDemande),
                        (TypeStatutConnexion, AStatut), (uint8_t, AGenreUtilisateur), (uint32_t, AIdent), (TypeProtocoleLogin, AProtocole),
                        (bool, AAttribuerNouveauJeton), (bool, ACreerSession), (const std::string&, ANomEspace), (TGUID&, AJetonLogin)),
                       (void, FermerSessionUtilisateurDId, (const TGUID&, AJetonLogin)),
                       (void, MemoriserInfosLoginService, (uint32_t, AIdentService), (const TypeLoginChiffre&, ALogin),
                        (const TypeMotDePasseChiffre&, AEmpreinteNumerique)));

QV_INTERFACE_INVOCABLE(IServiceRecupBaseUtilisateurs, "{36EB0F29-70FF-42FF-953B-CBBAC0981170}",
                       (TypeOctets, RecupererBaseUtilisateurs, (const TGUID&, AIdCibleCommandesModification),
                        (TRef<ICallbackFinFabricationFlux>, ACallbackFinFabricationFlux)));

QV_INTERFACE_INVOCABLE(IServiceLoginClientsServeursSecondaires, "{6C243461-FF71-44ED-90D1-83B05A89994E}",
                       (void, PartagerJetonLogin, (const TGUID&, ANouvelIdInterlocuteurLogin), (const TGUID&, AJetonLogin)),
                       (void, FermerSessionUtilisateurDId, (const TGUID&, AJetonLogin)));

// Called by the server, before it disconnects the client, with the reason.
QV_INTERFACE_INVOCABLE(ICallbackRaisonDeconnexion, "{46F9390B-08DF-4A71-9C63-614D06D18A59}",
                       (void, SurDeconnexionParLeServeur, (TypeModeDeconnexionApplicatif, AMode)));

QV_INTERFACE_INVOCABLE(IServiceSignalementCallbackRaisonDeconnexion, "{AAAAF087-42EB-4B92-91B0-DF43E91A7EAA}",
                       (void, FournirCallback, (TRef<ICallbackRaisonDeconnexion>, ACallback)));

// The client's login events.
struct TEvenementReponseLoginClient
    : TypeMethode<void(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, bool ARelogin, TypeStatutConnexion AStatutDemande,
                       TypeStatutConnexion AStatutObtenu, bool ARetrogradeEnConsult, TypeResultatReponseLogin AResultat,
                       const std::string& AMessage)> {};
struct TEvenementAnnulationLoginClient : TypeMethode<void()> {};

}  // namespace qv
