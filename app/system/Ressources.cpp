// Resources: the table embedded at build time, then the ones added at run time.
#include "app/system/Ressources.h"

#include <map>
#include <mutex>
#include <utility>

#include "app/system/RessourcesEmbarquees.h"

namespace qv {

namespace {

struct TRessourcesAjoutees {
  std::mutex Verrou;
  std::map<std::pair<std::string, std::string>, std::vector<uint8_t>, std::less<>> Table;
};

TRessourcesAjoutees& Ajoutees() {
  static TRessourcesAjoutees LAjoutees;
  return LAjoutees;
}

}  // namespace

std::span<const uint8_t> Ressource(std::string_view AType, std::string_view ANom) {
  {
    TRessourcesAjoutees& A = Ajoutees();
    std::lock_guard LGarde(A.Verrou);
    const auto I = A.Table.find(std::make_pair(std::string(AType), std::string(ANom)));
    if (I != A.Table.end()) return I->second;
  }
  for (const TRessourceEmbarquee& R : RessourcesEmbarquees())
    if (AType == R.Type && ANom == R.Nom) return {R.Octets, R.Taille};
  return {};
}

void EnregistrerRessource(std::string_view AType, std::string_view ANom, std::vector<uint8_t> AOctets) {
  TRessourcesAjoutees& A = Ajoutees();
  std::lock_guard LGarde(A.Verrou);
  A.Table[std::make_pair(std::string(AType), std::string(ANom))] = std::move(AOctets);
}

void SupprimerRessource(std::string_view AType, std::string_view ANom) {
  TRessourcesAjoutees& A = Ajoutees();
  std::lock_guard LGarde(A.Verrou);
  A.Table.erase(std::make_pair(std::string(AType), std::string(ANom)));
}

}  // namespace qv
