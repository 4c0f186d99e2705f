// The service a teacher owes in each week of the year: one article per teacher, created by
// the teacher's service from the default quotas computed here.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/tables/TableQV.h"
#include "model/domains/Duree.h"

namespace qv {

class TParametresConfiguration;
class TParametresStatutProfesseur;
class TParametresTemps;
class TXiRessource;
class TXiStatutProfesseur;

// The 62 durations of the quotas, described as the static array they are laid out as, so
// that the quotas travel and are stored like any described record.
struct TypeQuotitesParCycle : TypeFixedArrayOfDureeParCycle {};
template <>
struct TDescripteurType<TypeQuotitesParCycle> {
  static TInfoType Decrire() { return detail::TableauStatique<TypeDuree>(KDernierCycle, nullptr); }
};
static_assert(sizeof(TypeQuotitesParCycle) == sizeof(TypeDuree) * KDernierCycle);

struct TypeQuotitesProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  TypeQuotitesParCycle Quotites;
  friend bool operator==(const TypeQuotitesProfesseur& A, const TypeQuotitesProfesseur& B) {
    return A.Ident == B.Ident && A.NumeroProfesseur == B.NumeroProfesseur &&
           std::equal(std::begin(A.Quotites.FValeurs), std::end(A.Quotites.FValeurs), std::begin(B.Quotites.FValeurs));
  }
};
QV_ENREGISTREMENT(TypeQuotitesProfesseur, Ident, NumeroProfesseur, Quotites)
QV_TABLE_QV_EXTERNE(qv::TypeQuotitesProfesseur)

class TXiQuotitesProfesseur_Base : public TXiTableQV<TypeQuotitesProfesseur> {
  QV_CLASSE(TXiQuotitesProfesseur_Base, TXiClientServeur_)
  TXiQuotitesProfesseur_Base(TParametresConfiguration* AConfiguration, TParametresStatutProfesseur* AStatutProfesseur,
                             TParametresTemps* ATemps, TXiRessource* ARessources);
  // 0 when the teacher has no quotas article.
  uint32_t QuotitesDuProfesseur(uint32_t ANumeroProfesseur) const {
    return NumeroPar(1, 0, &TypeQuotitesProfesseur::NumeroProfesseur, ANumeroProfesseur);
  }

protected:
  TParametresConfiguration* FConfiguration;          // not owned
  TParametresStatutProfesseur* FStatutProfesseur;    // not owned; no operation of the table reads it
  TParametresTemps* FTemps;                          // not owned
  TXiRessource* FRessources;                         // not owned
};

class TXiQuotitesProfesseur : public TXiQuotitesProfesseur_Base {
  QV_CLASSE(TXiQuotitesProfesseur, TXiQuotitesProfesseur_Base)
  TXiQuotitesProfesseur(TParametresConfiguration* AConfiguration, TParametresStatutProfesseur* AStatutProfesseur,
                        TParametresTemps* ATemps, TXiRessource* ARessources, TXiStatutProfesseur* AStatuts);

  // The apprenticeship-centre mode manages at most this many weeks.
  static constexpr int KNombreSemainesMaxCFA = 41;

  // The teacher's yearly service spread over the weeks: in the apprenticeship-centre mode
  // over the weeks of his status (of the default status for a teacher 0 or missing), rounded
  // to the minute; otherwise over weeks 1 to the year's number of weeks. A count of 0 weeks
  // leaves every week at 0.
  void QuotitesParDefaut(uint32_t ANumeroProfesseur, TypeQuotitesProfesseur& AQuotites) const;

private:
  TXiStatutProfesseur* FStatuts;  // not owned
};

}  // namespace qv
