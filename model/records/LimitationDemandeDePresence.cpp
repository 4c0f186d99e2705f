#include "model/records/LimitationDemandeDePresence.h"

#include <cmath>

#include "core/base/BaseDeTemps.h"
#include "core/base/Formater.h"
#include "model/domains/Calendrier.h"

namespace qv {

namespace {

int32_t ComparerHeuresDecroissantes(const void* A, const void* B, int32_t) {
  const double LA = static_cast<const TypeEvenementLimitationDemandeDePresence*>(A)->HeureEvenement;
  const double LB = static_cast<const TypeEvenementLimitationDemandeDePresence*>(B)->HeureEvenement;
  return LA < LB ? 1 : (LA > LB ? -1 : 0);
}

// The time of day of a date-time, as the process writes times: "hh:nn:ss".
std::string FormaterHeure(double ADate) {
  const int64_t LSecondes = std::llround((ADate - std::floor(ADate)) * 86400.0) % 86400;
  return Formater("%.2d:%.2d:%.2d", {LSecondes / 3600, LSecondes / 60 % 60, LSecondes % 60});
}

}  // namespace

TXiEvenementLimitationDemandeDePresence::TXiEvenementLimitationDemandeDePresence() {
  FIndexHeure = Creer<TIndexComparaison_>(this, std::vector<const TInfoChamp*>{}, ComparerHeuresDecroissantes, nullptr,
                                          ProcModeIndex(true));
}

TLimitationDemandeDePresence::TLimitationDemandeDePresence()
    : FDateSortieLimitationSignalerPresence(UtcMsVersDateTime(HeureUtcEnMs(), false)) {
  RecreerTable();
}

TLimitationDemandeDePresence::~TLimitationDemandeDePresence() { LibererTable(); }

void TLimitationDemandeDePresence::RecreerTable() {
  LibererTable();
  FTableEvenementLimitationDemandeDePresence.reset(Creer<TXiEvenementLimitationDemandeDePresence>());
}

void TLimitationDemandeDePresence::LibererTable() { FTableEvenementLimitationDemandeDePresence.reset(); }

void TLimitationDemandeDePresence::AppliquerNiveauSecurite(int32_t ANiveau) {
  struct TypeLimites {
    uint32_t ParSeconde;
    uint32_t Delai;
  };
  static constexpr TypeLimites KLimites[] = {{1000, 0}, {200, 5}, {100, 20}, {50, 30}};
  if (ANiveau < 1 || ANiveau > 4) return;
  FNombreSignalerPresenceParSecondeMaximum = KLimites[ANiveau - 1].ParSeconde;
  FDelaiLimitationPourLesDemandesDePresenceEnSecondes = KLimites[ANiveau - 1].Delai;
}

std::vector<double> TLimitationDemandeDePresence::ListeEvenementsLimitationDemandeDePresence() const {
  std::vector<double> L;
  for (uint32_t LNumero : FTableEvenementLimitationDemandeDePresence->IndexHeure()->Numeros())
    L.push_back(FTableEvenementLimitationDemandeDePresence->Contenu(LNumero).HeureEvenement);
  return L;
}

std::string TLimitationDemandeDePresence::ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence() const {
  const std::vector<double> LEvenements = ListeEvenementsLimitationDemandeDePresence();
  if (LEvenements.empty()) return {};
  std::string L =
      "<BR><TABLE cellspacing=\"0\" cellpadding=\"0\" width=300px>"
      "<TR><TD COLSPAN=2 class=titreborddroit>Saturation du serveur sur le réseau local</TD></TR>";
  for (double LDate : LEvenements) {
    L += "<TR><TD class=contenubordgauche >" + FormaterDate(LDate, "dd/mm/yyyy") + "</TD><TD class=contenuborddroit>" +
         FormaterHeure(LDate) + "</TD></TR>";
  }
  return L + "</TABLE><BR>";
}

}  // namespace qv
