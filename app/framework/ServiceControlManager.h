// Installing, removing, querying and driving the program's services. A service is a systemd
// unit: installing writes "<Ident>.service" in the units folder and enables it; every other
// action runs systemctl (without a shell) and reads its answers. States and start types keep
// the values that both programs exchange.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Attente.h"
#include "core/base/ClasseFinalisable.h"
#include "core/base/Version.h"

namespace qv {

enum TypeRaisonArretServiceNT : uint8_t {
  RA_NonSpecifiee,
  RA_MiseAJour,
  RA_TropInstancesLancees,
  RA_ServeurMemeContexteExecution,
};
// 0, 1000, 1001, 1002.
uint32_t CodeRaisonArretServiceNT(TypeRaisonArretServiceNT ARaison);
// A process exit status cannot exceed 255: the stop reasons' codes travel as 100-102.
int StatutSortieDeCodeService(uint32_t ACode);
uint32_t CodeServiceDeStatutSortie(int AStatut);
// False when the name is none of the reasons.
bool RaisonArretServiceNTDeNom(const std::string& ANom, TypeRaisonArretServiceNT& ARaison);

// Service states.
inline constexpr uint32_t SERVICE_STOPPED = 1;
inline constexpr uint32_t SERVICE_START_PENDING = 2;
inline constexpr uint32_t SERVICE_STOP_PENDING = 3;
inline constexpr uint32_t SERVICE_RUNNING = 4;
inline constexpr uint32_t SERVICE_CONTINUE_PENDING = 5;
inline constexpr uint32_t SERVICE_PAUSE_PENDING = 6;
inline constexpr uint32_t SERVICE_PAUSED = 7;
// Start types.
inline constexpr uint32_t SERVICE_AUTO_START = 2;
inline constexpr uint32_t SERVICE_DEMAND_START = 3;
inline constexpr uint32_t SERVICE_DISABLED = 4;

struct TypeInfosServiceNT {
  std::string Ident;
  std::string Titre;
  std::string Description;
  TypeVersion Version;
  std::string Executable;
  uint32_t Etat = 0;
  uint32_t ModeDemarrage = 0;
};

class TServiceControlManager : public TClasseNonInstanciable {
public:
  static constexpr const char* KDossierUnitesParDefaut = "/etc/systemd/system";
  // Where unit files are written (tests point it at their own folder).
  static void SetDossierUnites(const std::string& ADossier);
  static std::string DossierUnites();
  static std::string NomUnite(const std::string& AIdentService) { return AIdentService + ".service"; }

  // False when the unit cannot be written or enabled, or when a value holds a line break or
  // a control character.
  static bool InstallerServiceNT(const std::string& AIdentifiant, const std::string& ATitre,
                                 const std::string& ADescription, const std::string& AExecutable,
                                 const std::string& AParametresLigneDeCommande,
                                 const std::vector<std::string>& ADependances, bool AAjouterPrefixeVexor,
                                 bool ADebutDiffere);
  static bool DesinstallerServiceNT(const std::string& AIdentService);
  static bool ServiceNTEstInstalle(const std::string& AIdentService) { return EtatDuServiceNT(AIdentService) != 0; }
  // 0 when the unit is unknown or cannot be read.
  static uint32_t EtatDuServiceNT(const std::string& AIdentService);
  // AEtatDemande 0 removes the service. Raises "Erreur interne (…)" naming the failed action.
  static bool ChangerEtatServiceNT(const std::string& AIdentService, uint32_t AEtatDemande, IAttente* AAttente,
                                   uint32_t& AEtatObtenu, int32_t& AExitCodeSpecifique);
  static bool ChangerDescriptionServiceNT(const std::string& AIdentService, const std::string& ADescription);

  // The unit file's text, or empty when a value cannot be written safely.
  static std::string TexteUnite(const std::string& ATitre, const std::string& ADescription,
                                const std::string& AExecutable, const std::string& AParametresLigneDeCommande,
                                const std::vector<std::string>& ADependances);
};

}  // namespace qv
