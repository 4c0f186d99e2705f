#include "base/parametres/ParametresNotation.h"

#include "base/parametres/EnvironnementParametres.h"
#include "base/parametres/ParametresDecritsImpl.h"

namespace qv {

template class TParametresDecrits<TypeValeursNotation>;

double TParametresNotation::BaremeParDefaut() {
  const TypePaysDistribution L = PaysDistribution(Extensions());
  return L == FRANCE || L == USA ? 20.0 : 30.0;
}

double TParametresNotation::SeuilParDefaut() {
  switch (PaysDistribution(Extensions())) {
    case FRANCE:
    case USA: return 10.0;
    case ITALIE: return 18.0;
    default: return 15.0;
  }
}

void TParametresNotation::Reinitialiser() {
  TypeValeursNotation& V = FValeurs;
  V.BaremeNotation = BaremeParDefaut();
  V.InvPrecisionNotation = 100;
  V.SurplusBareme = 1.0;
  V.SeuilNotation = SeuilParDefaut();
  V.ProfService = V.PublierNotes = V.MoyenneMatiere = V.AvecSousService = V.MoyenneSousService = true;
  V.AppreciationSousService = false;
  V.ProfSousService = V.MatiereSousService = true;
  V.HintRattrapage = "ECTS accordés sur la base de la moyenne générale";
  V.EcartSeuilPourRattrapage = 2.0;
  V.NotePlusActivee = V.NoteEnRouge = false;
  V.BaremeMoyenneGeneraleAnnuelle = V.BaremeNotation;
}

}  // namespace qv
