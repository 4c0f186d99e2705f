// Constructors of the averages settings and the accessors of the grading-base description.
#include "base/requetes/Type_ParametresMoyennes.h"

#include "core/base/vocabulary/OptionsDebug.h"
#include "model/domains/MethodesMathematique.h"

namespace qv {

TypeNote MoitieBaremeAuCentiemeInferieur(TypeNote ABaremeGeneral) {
  return TMethodesMathematique::DoubleEnEntier(ABaremeGeneral / 2 * 100, maInferieur) / 100.0;
}

TypeParametresMoyennesDePeriode TypeParametresMoyennesDePeriode::Create(TypeNote ABaremeGeneral) {
  TMapArrondis::DefinirDefaut(PasDArrondi);
  TMapNotes::DefinirDefaut(MoitieBaremeAuCentiemeInferieur(ABaremeGeneral));
  TMapCoefficients::DefinirDefaut(1.0);
  return TypeParametresMoyennesDePeriode{};
}

TypeParametresMoyennes TypeParametresMoyennes::Create(TypeNote ABaremeGeneral) {
  TMapNotes::DefinirDefaut(MoitieBaremeAuCentiemeInferieur(ABaremeGeneral));
  TMapArrondis::DefinirDefaut(PasDArrondi);
  TMapBaremes::DefinirDefaut(ABaremeGeneral);
  // The period that has no settings of its own reads this empty record, whose coefficient
  // maps answer 1.0 like every coefficient map of the engine.
  TMapCoefficients::DefinirDefaut(1.0);
  TMapParametresDePeriode::DefinirDefaut(TypeParametresMoyennesDePeriode{});
  TypeParametresMoyennes R;
  R.BaremeGeneral = ABaremeGeneral;
  R.AvecFelicitations = false;
  R.SurplusBareme = 1.0;
  return R;
}

TypeDescriptionBaseNotation TypeDescriptionBaseNotation::Create() {
  TMapEnsembles::DefinirDefaut({});
  TMapTableaux::DefinirDefaut({});
  TMapTableauxDouble::DefinirDefaut({});
  TMapDoubles::DefinirDefaut(0.0);
  return TypeDescriptionBaseNotation{};
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosCalendriers() const {
  TypeEnsembleCardinal R;
  for (const auto& E : NumerosPeriodesParCalendrier.Items())
    if (E.Key != 0) R.Add(E.Key);
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosPeriodes() const {
  TypeEnsembleCardinal R;
  for (const auto& E : NumerosPeriodesParCalendrier.Items())
    if (E.Key != 0) R.Add(E.Value);
  R.Add(NumerosPeriodesHorsCalendrier);
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosServices() const {
  TypeEnsembleCardinal R;
  for (const auto& E : NumerosServicesParModule.Items()) R.Add(E.Value);
  TypeEnsembleCardinal LSousServices;
  for (const uint32_t S : R) LSousServices.Add(NumerosSousServicesParService.GetValue(S));
  R.Add(LSousServices);
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosServicesPeres() const {
  TypeEnsembleCardinal R;
  for (const auto& E : NumerosSousServicesParService.Items())
    if (!E.Value.IsEmpty()) R.Add(E.Key);
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosSousServices() const {
  TypeEnsembleCardinal R;
  for (const auto& E : NumerosSousServicesParService.Items()) R.Add(E.Value);
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosPeriodesDeService(uint32_t ANumeroService) const {
  TypeEnsembleCardinal R = NumerosPeriodesActivesDeService.GetValue(ANumeroService);
  if (OptionsDebug().DebugNotationMultiAnnees) R.Add(NumerosPeriodesMultiAnneeDeService.GetValue(ANumeroService));
  return R;
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosDevoirsDeService(uint32_t ANumeroService, uint32_t ANumeroPeriode) const {
  TypeEnsembleCardinal R = NumerosDevoirsParService.GetValue(ANumeroService);
  for (const uint32_t SS : NumerosSousServicesParService.GetValue(ANumeroService)) R.Add(NumerosDevoirsParService.GetValue(SS));
  return R * NumerosDevoirsParPeriode.GetValue(ANumeroPeriode);
}

TypeEnsembleCardinal TypeDescriptionBaseNotation::NumerosDevoirsDeGenre(uint32_t ANumeroService, uint32_t ANumeroGenre,
                                                                        uint32_t ANumeroPeriode) const {
  return NumerosDevoirsDeService(ANumeroService, ANumeroPeriode) * NumerosDevoirsParGenre.GetValue(ANumeroGenre);
}

std::vector<TypeTableauDeNotes> TypeDescriptionBaseNotation::NotesDeDevoirs(const TypeEnsembleCardinal& AListeDevoirs) const {
  const std::vector<uint32_t> LDevoirs = AListeDevoirs.Items();
  return NotesParDevoir.Extract(LDevoirs).Values();
}

}  // namespace qv
