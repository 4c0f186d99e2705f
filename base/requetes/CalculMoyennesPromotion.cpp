// Bottom-up computation of the averages store of a cohort.
#include "base/requetes/CalculMoyennesPromotion.h"

#include "base/requetes/Requetes_CalculMoyenne.h"
#include "base/requetes/Type_Moyennes.h"

#include <vector>

namespace qv {

namespace {

class TCalcul {
public:
  TCalcul(TypeMoyennes& AMoyennes, const TRequetesCalculMoyenne& ARequetes)
      : M(AMoyennes), C(AMoyennes.Moyennes), P(AMoyennes.Parametres), Q(ARequetes) {}

  void Executer() {
    for (const uint32_t LPeriode : M.Base.NumerosPeriodes()) Periode(LPeriode);
    for (const uint32_t LCalendrier : M.Base.NumerosCalendriers()) Calendrier(LCalendrier);
    ToutesPeriodes();
  }

private:
  TypeTableauDeNotes Moyenne(const TypeListeTableaux& AListe, TypeNote ABareme, TypeArrondi AArrondi = PasDArrondi,
                             TypeCoefficient ACoefficient = 1.0, TypeCoefficient ACoefHaute = 1.0,
                             TypeCoefficient ACoefBasse = 1.0) const {
    return Q.MoyennesParEleve(AListe, ABareme, AArrondi, ACoefficient, false, ACoefHaute, ACoefBasse);
  }
  TypeNote BaremeService(uint32_t S) const { return P.BaremeDeService.GetValue(S); }
  // Sub-services before the services that average them.
  std::vector<uint32_t> ServicesDansLOrdre() const {
    const TypeEnsembleCardinal LServices = M.Base.NumerosServices();
    const TypeEnsembleCardinal LSous = M.Base.NumerosSousServices();
    std::vector<uint32_t> R = (LServices * LSous).Items();
    for (const uint32_t S : LServices - LSous) R.push_back(S);
    return R;
  }
  TypeEnsembleCardinal Genres() const {
    TypeEnsembleCardinal R;
    for (const auto& E : M.Base.NumerosGenresParService.Items()) R.Add(E.Value);
    return R;
  }

  void Periode(uint32_t E) {
    const TypeParametresMoyennesDePeriode& S = P.DePeriode.GetValue(E);
    for (const uint32_t LService : ServicesDansLOrdre()) {
      const TypeNote LBareme = BaremeService(LService);
      for (const uint32_t G : M.Base.NumerosGenresParService.GetValue(LService))
        C.GenreDePeriode.SetValue(TypeCacheMoyennes::CleGenre(LService, G, E),
                                  Moyenne(M.NotesCalculMoyenneDeGenre(LService, G, E), LBareme));
      const TypeTableauDeNotes LBrutes =
          Moyenne(M.NotesCalculMoyenneDeService(LService, E), LBareme, S.ArrondisEleveDeService.GetValue(LService),
                  S.CoefficientDeService.GetValue(LService), S.CoefficientNoteHauteDeService.GetValue(LService),
                  S.CoefficientNoteBasseDeService.GetValue(LService));
      C.ServiceNonRattrapeDePeriode.SetValue({LService, E}, LBrutes);
      C.ServiceDePeriode.SetValue({LService, E}, AvecRattrapages(LService, E, LBrutes));
    }
    for (const uint32_t LModule : M.Base.NumerosServicesParModule.Keys())
      C.ModuleDePeriode.SetValue({LModule, E}, Moyenne(M.NotesCalculMoyenneDeModule(LModule, E), P.BaremeGeneral,
                                                      S.ArrondisEleveDeModule.GetValue(LModule),
                                                      S.CoefficientDeModule.GetValue(LModule)));
    for (const uint32_t G : Genres()) {
      for (const uint32_t LModule : M.Base.NumerosServicesParModule.Keys())
        C.ModuleDeGenre.SetValue(TypeCacheMoyennes::CleGenre(LModule, G, E),
                                 Moyenne(M.NotesCalculMoyenneModuleDeGenre(LModule, G, E), P.BaremeGeneral));
      C.GeneralesDeGenre.SetValue({G, E}, Moyenne(M.NotesCalculMoyenneGeneraleDeGenre(G, E), P.BaremeGeneral));
    }
    C.DesModules.SetValue(E, Moyenne(M.NotesCalculMoyenneDesModules(E), P.BaremeGeneral));
    C.DesServices.SetValue(E, Moyenne(M.NotesCalculMoyenneDesServices(E), P.BaremeGeneral));
  }

  // A student whose catch-up improved the service gets the catch-up mark on the service's scale.
  TypeTableauDeNotes AvecRattrapages(uint32_t AService, uint32_t APeriode, const TypeTableauDeNotes& ABrutes) const {
    const TypeTableauDeNotes& LRattrapages = M.Base.NotesRattrapageDeService.GetValue({AService, APeriode});
    if (LRattrapages.Count() == 0) return ABrutes;
    TypeTableauDeNotes R;
    for (TypeNoteEx E : ABrutes.Liste) {
      if (M.ServiceRattrape(AService, APeriode, E.Numero)) {
        const TypeNoteEx LRattrapage = LRattrapages.NoteExDeNumero(E.Numero);
        E.Note = NoteEstNumerique(LRattrapage.NoteSurUn) ? LRattrapage.NoteSurUn * E.Bareme : LRattrapage.Note;
        E.NoteSurUn = NoteSurBareme(E.Note, E.Bareme);
      }
      R.AjouterNoteEx(E);
    }
    return R;
  }

  void Calendrier(uint32_t K) {
    const TypeParametresMoyennesDePeriode& S = P.DeCalendrier.GetValue(K);
    for (const uint32_t LService : M.Base.NumerosServices())
      C.ServiceDeCalendrier.SetValue({LService, K}, Moyenne(M.NotesCalculMoyenneCalendrierDeService(LService, K),
                                                           BaremeService(LService), S.ArrondisEleveDeService.GetValue(LService)));
    for (const uint32_t LModule : M.Base.NumerosServicesParModule.Keys())
      C.ModuleDeCalendrier.SetValue({LModule, K}, Moyenne(M.NotesCalculMoyenneCalendrierDeModule(LModule, K), P.BaremeGeneral,
                                                         S.ArrondisEleveDeModule.GetValue(LModule)));
    C.GeneralesDeCalendrierAvantCorrectionAnnuelle.SetValue(
        K, Moyenne(M.NotesCalculMoyenneCalendrierGenerale(K), P.BaremeGeneralAnnuel, S.ArrondiEleveGeneral));
  }

  void ToutesPeriodes() {
    for (const uint32_t LService : M.Base.NumerosServices()) {
      C.ServiceToutesPeriodes.SetValue(LService, Moyenne(M.NotesCalculMoyenneToutesPeriodesDeService(LService), BaremeService(LService)));
      for (const uint32_t G : M.Base.NumerosGenresParService.GetValue(LService))
        C.GenreToutesPeriodes.SetValue({LService, G}, Moyenne(M.NotesCalculMoyenneToutesPeriodesDeGenre(LService, G),
                                                             BaremeService(LService)));
    }
    for (const uint32_t LModule : M.Base.NumerosServicesParModule.Keys()) {
      C.ModuleToutesPeriodes.SetValue(LModule, Moyenne(M.NotesCalculMoyenneToutesPeriodesDeModule(LModule), P.BaremeGeneral));
      for (const uint32_t G : Genres())
        C.ModuleToutesPeriodesDeGenre.SetValue({LModule, G}, Moyenne(M.NotesCalculMoyenneToutesPeriodesModuleDeGenre(LModule, G),
                                                                     P.BaremeGeneral));
    }
    C.DesModulesToutesPeriodes = Moyenne(M.NotesCalculMoyenneToutesPeriodesDesModules(), P.BaremeGeneral);
    C.DesServicesToutesPeriodes = Moyenne(M.NotesCalculMoyenneToutesPeriodesDesServices(), P.BaremeGeneral);
  }

  TypeMoyennes& M;
  TypeCacheMoyennes& C;
  const TypeParametresMoyennes& P;
  const TRequetesCalculMoyenne& Q;
};

}  // namespace

void CalculerMoyennesPromotion(TypeMoyennes& AMoyennes, const TRequetesCalculMoyenne& ARequetes) {
  TCalcul(AMoyennes, ARequetes).Executer();
}

}  // namespace qv
