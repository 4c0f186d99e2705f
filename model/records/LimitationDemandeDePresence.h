// The limits on the presence requests a server accepts from the local network (per second,
// and how long it stays limited once saturated) with the table of the moments of saturation
// and its fragment of the security report. This program answers no presence request itself:
// it keeps the limits the security level sets, the table and the report.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/serialisation/Enregistrement.h"
#include "model/records/CustomXi.h"
#include "model/records/IndexComparaison.h"

namespace qv {

struct TypeEvenementLimitationDemandeDePresence {
  double HeureEvenement = 0;
};
QV_ENREGISTREMENT(TypeEvenementLimitationDemandeDePresence, HeureEvenement)

// The events, most recent first.
class TXiEvenementLimitationDemandeDePresence : public TXi<TypeEvenementLimitationDemandeDePresence> {
public:
  TXiEvenementLimitationDemandeDePresence();
  TIndexComparaison_* IndexHeure() const { return FIndexHeure; }

private:
  TIndexComparaison_* FIndexHeure;
};

class TLimitationDemandeDePresence {
public:
  TLimitationDemandeDePresence();
  ~TLimitationDemandeDePresence();

  // The limits of a security level (1 to 4); other levels leave them as they are.
  void AppliquerNiveauSecurite(int32_t ANiveau);
  std::vector<double> ListeEvenementsLimitationDemandeDePresence() const;
  // Empty when no saturation happened.
  std::string ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence() const;
  TXiEvenementLimitationDemandeDePresence& Table() { return *FTableEvenementLimitationDemandeDePresence; }

  uint32_t FNombreSignalerPresenceParSecondeMaximum = 5;
  uint32_t FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 10;
  uint32_t FNombreSignalerPresenceDansSecondeCourante = 0;
  uint16_t FSecondeCourantePourSignalerPresence = 0;
  bool FSignalerPresenceEnLimitation = false;
  double FDateSortieLimitationSignalerPresence;

private:
  void RecreerTable();
  void LibererTable();

  std::unique_ptr<TXiEvenementLimitationDemandeDePresence, TLibererObjet> FTableEvenementLimitationDemandeDePresence;
};

}  // namespace qv
