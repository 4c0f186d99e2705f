// The service through which the data servers of the users base are created and changed (its
// implementation belongs to whoever holds the master copy of the users base), and the
// guarded calls the server's runtime and its administration make of it: each answers False
// when the service is missing or refuses, instead of raising.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ClasseFinalisable.h"
#include "core/serialisation/ServiceInvocable.h"

namespace qv {

struct IGestionBaseUtilisateurs;

// The GUIDs of these two services are this system's own, chosen once.
QV_INTERFACE_INVOCABLE(IServiceServeurDonnees, "{5B0E8C61-7F2A-4D93-A1C4-2E6B9D07F3A8}",
                       (void, Creer, (const std::string&, ANomSysteme), (bool, ADevenirAdmin),
                        (TSortie<uint32_t>&, ANumeroCree)),
                       (void, CreerSansNom, (TSortie<uint32_t>&, ANumeroCree)),
                       (void, CreerAvecGUID, (const std::string&, AGUID), (TSortie<uint32_t>&, ANumeroCree)),
                       (void, Dupliquer, (uint32_t, ANumeroServeurDonnees), (bool, ARecupererUtilisateurs),
                        (TSortie<uint32_t>&, ANumeroCree)),
                       (void, ModifierNomSysteme, (uint32_t, ANumeroServeurDonnees), (const std::string&, ANomSysteme)),
                       (void, ModifierNomPublie, (uint32_t, ANumeroServeurDonnees), (const std::string&, ANomPublie)),
                       (void, ModifierAdresseIpEcoute, (uint32_t, ANumeroServeurDonnees), (const std::string&, AAdresseIp)),
                       (void, ModifierPortTcpEcoute, (uint32_t, ANumeroServeurDonnees), (uint16_t, APort)),
                       (void, ModifierAdresseIpEcouteAdmin, (uint32_t, ANumeroServeurDonnees),
                        (const std::string&, AAdresseIp)),
                       (void, ModifierPortTcpEcouteAdmin, (uint32_t, ANumeroServeurDonnees), (uint16_t, APort)),
                       (void, ModifierAdressesIpLocales, (uint32_t, ANumeroServeurDonnees),
                        (const std::vector<std::string>&, AAdressesIp)),
                       (void, ModifierNomMachineLocale, (uint32_t, ANumeroServeurDonnees), (const std::string&, ANomMachine)),
                       (void, ModifierAdressePublique, (uint32_t, ANumeroServeurDonnees), (const std::string&, AAdresse)),
                       (void, ModifierPortTcpPublic, (uint32_t, ANumeroServeurDonnees), (uint16_t, APort)),
                       (void, SupprimerAssociationPosteHote, (uint32_t, ANumeroServeurDonnees)),
                       (void, Supprimer, (uint32_t, ANumeroServeurDonnees)),
                       (void, SupprimerTableau, (const std::vector<uint32_t>&, ATableauServeursDonnees)),
                       (void, AppliquerUnModele, (uint32_t, ANumeroServeurDonnees), (uint32_t, ANumeroModeleServeurDonnees)));

QV_INTERFACE_INVOCABLE(IServiceServeurDonneesAsync, "{C3F71A29-8E04-4B6D-9D52-61A0E4B8C7F5}",
                       (void, ModifierNomBaseAssociee, (uint32_t, ANumeroServeurDonnees), (const std::string&, ANomBase)));

class TAppelsServiceServeurDonnees : public TClasseNonInstanciable {
public:
  static bool ModifierNomSysteme(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero, const std::string& ANom);
  static bool ModifierNomPublie(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero, const std::string& ANom);
  static bool ModifierAdresseIpEcoute(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero, const std::string& AAdresse);
  static bool ModifierPortTcpEcoute(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero, uint16_t APort);
  static bool ModifierAdresseIpEcouteAdmin(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero,
                                           const std::string& AAdresse);
  static bool ModifierPortTcpEcouteAdmin(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero, uint16_t APort);
  static bool ModifierAdressePublique(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero, const std::string& AAdresse);
  static bool ModifierPortTcpPublic(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero, uint16_t APort);
  static bool SupprimerAssociationPosteHote(IGestionBaseUtilisateurs* AGestion, uint32_t ANumero);
};

}  // namespace qv
