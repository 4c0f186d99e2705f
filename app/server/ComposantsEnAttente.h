// The components of the server that later parts build: each is registered at its step of the
// composition root under the GUIDs of its interfaces, so that the order of registrations and
// removals is already the server's, and is replaced where it stands when its part exists.
// Until then a lookup of those interfaces finds nothing: the stand-in implements none of
// them (the registry answers "Extension non recensée" and TryGet false).
#pragma once

#include <initializer_list>
#include <string>

#include "core/base/Guid.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

class TComposantEnAttente : public TObjetInterfacable {
public:
  explicit TComposantEnAttente(std::string AClasse) : TObjetInterfacable(true), FClasse(std::move(AClasse)) {}
  const std::string& NomComposant() const { return FClasse; }

private:
  std::string FClasse;
};

// The interfaces of those components, by the GUIDs they are registered under.
namespace guid {
inline constexpr TGUID IMemorisationJetonLogin = TGUID::De("{690DE134-E4B5-423C-9150-6E3A5312E08A}");
inline constexpr TGUID ISessionsClientsHttp = TGUID::De("{F830481E-3747-4FB2-AA63-615146DAA1E2}");
inline constexpr TGUID IJournalChangementsMdP = TGUID::De("{3510F26B-16F7-4DB7-99F5-E3B244EF542C}");
inline constexpr TGUID IInstanciateurProgression = TGUID::De("{33FEF2AC-6559-4444-9872-F302E9D9EC63}");
inline constexpr TGUID IInstanciateurGestionZurUrizAffichee = TGUID::De("{84FB97C8-F8DF-428E-B98E-1E40233D615D}");
inline constexpr TGUID IPersistanceEnvoiMailServeur = TGUID::De("{FBE26A91-CF2F-44A2-AF6E-472517F3849A}");
inline constexpr TGUID IInfosPorteeStockageParametresMessagerie = TGUID::De("{BEC6CBDE-E728-4656-B6CF-1E924792E5D6}");
inline constexpr TGUID IStockageParametresInternet = TGUID::De("{C50317F9-AE81-4B25-B2DC-34EFC2D0F7AD}");
inline constexpr TGUID IPersistanceParamEnvoiSMSServeur = TGUID::De("{C3BA13F2-D0CE-4C4F-A74D-CA9872F14717}");
inline constexpr TGUID IGestionJetonsLogin = TGUID::De("{5CC33B78-2A7C-4E47-884E-E4D3955288C4}");
inline constexpr TGUID IGestionDroitsFonctionnelsAdmin = TGUID::De("{6206833A-B5C8-4F82-AEA6-2E469BE6F775}");
inline constexpr TGUID IControleurEtatApplication = TGUID::De("{0B0D7AD1-122B-4870-9C9C-F9B073D607F2}");
inline constexpr TGUID IManagerGestionnairesLoginClient = TGUID::De("{FEC9EDAE-4A0E-4225-8832-9454670BB96C}");
inline constexpr TGUID IParametresConnexionServiceNTClient = TGUID::De("{E534133D-DC52-4FFB-AFD2-6AAAA5EC94F6}");
inline constexpr TGUID IStockageConnexionServeurPourMaj = TGUID::De("{9B3D9D9C-0A1D-4EA4-A6C0-9D50A67BCED6}");
inline constexpr TGUID IGestionMemorisationServeurPourMaj = TGUID::De("{D31BC738-709D-48D2-81F4-B6B3FA9AC091}");
inline constexpr TGUID IGestionnaireTransfertFluxServeur = TGUID::De("{830A5021-806F-4566-B8E8-6678F5E35D6D}");
inline constexpr TGUID IAdministrationGestionPublication = TGUID::De("{810FB86A-5195-462A-8F3E-7A0B8B74D31B}");
inline constexpr TGUID IStockagePolitiqueRapportErreur = TGUID::De("{31146E16-DE0A-4255-A8F7-435388FD7EB8}");
inline constexpr TGUID IGestionRapportErreur = TGUID::De("{7910B3FD-17AA-4BCD-8508-0893E635466F}");
inline constexpr TGUID IInfosBasePublieeServeur = TGUID::De("{5B5CFB38-0949-4BF0-827B-2ED9464F67EC}");
inline constexpr TGUID IGestionProfilsMessagerie = TGUID::De("{9A69280B-D2EB-4448-A847-50A969F829F9}");
inline constexpr TGUID IGestionDernieresBasesOuvertes = TGUID::De("{3B41BAAA-565D-4993-88D8-17DA76E853AB}");
inline constexpr TGUID IClientSvcMaj = TGUID::De("{58DA1C67-183D-4814-A268-A8C518F3A919}");
inline constexpr TGUID IClientSvcMajSecondaire = TGUID::De("{C082FC95-59FE-437C-8CD9-1DE78707117F}");
inline constexpr TGUID IGestionTraitementDiffere = TGUID::De("{E8540033-B8D2-47A6-96C8-0DF357408A50}");
inline constexpr TGUID IServeurCAS = TGUID::De("{D9E9AE22-1771-4C39-9457-41170724F810}");
inline constexpr TGUID IGestionBEE = TGUID::De("{E6E56F8E-80FC-404E-92BE-6751E4430A39}");
inline constexpr TGUID IGestionEnvoiMailServeur = TGUID::De("{8329C69B-CB65-4D0F-A738-1A32FB27AE9C}");
inline constexpr TGUID IGestionnaireLoginServeurParToken = TGUID::De("{43B29C3A-DBD0-47DE-894F-C8F7927CD04E}");
inline constexpr TGUID IInfosCoordonneesServeursConstatees = TGUID::De("{93A97FD9-C760-4C54-9FF2-C5A1E844195A}");
inline constexpr TGUID IGestionParametresServiceWebAdmin = TGUID::De("{11196E47-2409-4A93-9DA3-05661559B22C}");
inline constexpr TGUID IGestionAdministrationADistance = TGUID::De("{4CC6855B-ACCD-4589-98D3-5BFC1D32216C}");
inline constexpr TGUID IPilotageServeurCP = TGUID::De("{AF19CC29-7CAF-4EA0-8DB1-513C4A5E606F}");
inline constexpr TGUID IControleurClientsConnectesAvantDesactivation = TGUID::De("{1050A2B3-42EF-41F4-9A9C-A1FD4FABB15E}");
inline constexpr TGUID IModeleSauvegardeArchivage = TGUID::De("{18410C1A-E3B2-4C0A-9B5E-C0EEC4055E1E}");
inline constexpr TGUID IAuxSWGestionFichierBase = TGUID::De("{FA236F8C-D7D5-484F-ACD5-486131AC7938}");
inline constexpr TGUID IAuxSWPublicationServeur = TGUID::De("{949C2D12-6A7F-491E-ACC2-7B6927BF4481}");
inline constexpr TGUID IAuxSWEtatServeur = TGUID::De("{BE2DF27A-53BF-4AC6-B1F2-00DFAD7B6664}");
inline constexpr TGUID IInfosSurveillanceServeur = TGUID::De("{E9586EF9-4EA6-4EDA-9EFF-C394016AFF3F}");
inline constexpr TGUID IGestionStatistiquesHebergement = TGUID::De("{418CEDBB-A10E-43D3-9284-F66D5E60829D}");
// Registered by the archiving side itself, not by the composition root.
inline constexpr TGUID IAdminGestionArchivageSauvegarde = TGUID::De("{E3320703-6D51-454C-A8E6-6DFD086E6FFD}");
}  // namespace guid

}  // namespace qv
