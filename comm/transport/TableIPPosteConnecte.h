// The rows of the TCP server's black-listing, one per client address and workstation (the
// row of the address alone has an empty identifier), and the table that holds them. The same
// record is what the console lists as the connected workstations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "comm/transport/AdressesIp.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/CustomXi.h"
#include "model/records/IndexComparaison.h"

namespace qv {

struct TypeIPPosteConnecte {
  TypeAdresseIP IP;
  std::string IdentifiantMachine;
  bool EnBlackListe = false;
  uint32_t NombreSuspension = 0;
  uint32_t PointBlackList = 0;
  int64_t TickcountDernierEvenement = 0;  // milliseconds

  TypeIPPosteConnecte Copie() const { return *this; }
};
// Field by field in this order, as the console reads it.
QV_ENREGISTREMENT(TypeIPPosteConnecte, IP, IdentifiantMachine, EnBlackListe, NombreSuspension, PointBlackList,
                  TickcountDernierEvenement)

// Searches may give fewer keys than an index has: only that many leading keys are compared
// (0 compares them all), so an address alone finds all its workstations.
class TXiIPPosteConnecte : public TXi<TypeIPPosteConnecte> {
public:
  TXiIPPosteConnecte();

  // One copy per row, in the order of the index by address.
  std::vector<TypeIPPosteConnecte> VersTableau() const;

  // Unique: address, then workstation.
  TIndexComparaison<TypeIPPosteConnecte>* IndexParAdresse() const { return FIndexParAdresse; }
  // Last event, then address and workstation.
  TIndexComparaison<TypeIPPosteConnecte>* IndexParDernierEvenement() const { return FIndexParDernierEvenement; }
  // Black-listed or not, then address and workstation.
  TIndexComparaison<TypeIPPosteConnecte>* IndexParBlackListe() const { return FIndexParBlackListe; }
  // Suspensions, then address and workstation.
  TIndexComparaison<TypeIPPosteConnecte>* IndexParSuspensions() const { return FIndexParSuspensions; }

private:
  TIndexComparaison<TypeIPPosteConnecte>* FIndexParAdresse;
  TIndexComparaison<TypeIPPosteConnecte>* FIndexParDernierEvenement;
  TIndexComparaison<TypeIPPosteConnecte>* FIndexParBlackListe;
  TIndexComparaison<TypeIPPosteConnecte>* FIndexParSuspensions;
};

}  // namespace qv
