// The averages store of a cohort: read-outs, per-student questions and composition.
#include "base/requetes/Type_Moyennes.h"

#include "core/base/Comparaisons.h"
#include "model/domains/MethodesMathematique.h"

namespace qv {

namespace {

const TypeNote KVide = NoteDepuisBits(KNoteManquante);

bool EstFelicitations(TypeNote ANote) { return BitsNote(ANote) == KNoteFelicitations; }
// A coded mark other than congratulations: absent, exempt, unfit, not marked, not handed in.
bool EstCodeAbsence(TypeNote ANote) { return NoteEstSpeciale(ANote) && !EstFelicitations(ANote); }

double ArrondiAuPas(double AValeur, int32_t AInverse) {
  if (AInverse <= 0) return AValeur;
  return TMethodesMathematique::DoubleEnEntier(AValeur * AInverse, maPlusProche) / static_cast<double>(AInverse);
}

template <class F>
TypeTableauDeNotes Transformer(const TypeTableauDeNotes& ATableau, F AFonction) {
  TypeTableauDeNotes R;
  R.Liste.Grow(ATableau.Count());
  for (const TypeNoteEx& E : ATableau.Liste) R.AjouterNoteEx(AFonction(E));
  return R;
}

}  // namespace

TypeTableauDeNotes AvecCoefficient(const TypeTableauDeNotes& ATableau, TypeCoefficient ACoefficient) {
  return Transformer(ATableau, [ACoefficient](TypeNoteEx E) {
    E.Coefficient = ACoefficient;
    return E;
  });
}

TypeMoyennes TypeMoyennes::Create(const TypeDescriptionBaseNotation& ABase, const TypeParametresMoyennes& AParametres) {
  TMapEnsembles::DefinirDefaut({});
  TMapNotes::DefinirDefaut(MoitieBaremeAuCentiemeInferieur(AParametres.BaremeGeneral));
  TMapTableaux::DefinirDefaut({});
  TMapTableauxDouble::DefinirDefaut({});
  TMapTableauxGenre::DefinirDefaut({});
  TMapListesTableaux::DefinirDefaut({});
  TMapDoubles::DefinirDefaut(0.0);
  TMapArrondis::DefinirDefaut(PasDArrondi);
  TMapCoefficients::DefinirDefaut(1.0);
  TMapParametresDePeriode::DefinirDefaut(TypeParametresMoyennesDePeriode{});
  TypeMoyennes R;
  R.Base = ABase;
  R.Parametres = AParametres;
  R.Moyennes = TypeCacheMoyennes::Create();
  return R;
}

TypeNoteEx TypeMoyennes::_AjouterBonus(TypeNoteEx ANoteSansBonus, TypeNote ABonus, TypeNote ABareme) const {
  TypeNoteEx& R = ANoteSansBonus;
  const TypeParametresMoyennes& P = Parametres;
  if (NoteEstNumerique(ABonus)) {
    if (NoteEstNumerique(R.Note)) {
      R.Note = R.Note + ABonus;
      if (0.0 > R.Note)
        R.Note = 0.0;
      else if (P.AvecFelicitations && R.Note > ABareme)
        R.Note = NoteDepuisBits(KNoteFelicitations);
      else
        R.Note = ArrondiAuPas(R.Note < ABareme ? R.Note : ABareme, P.InvPrecisionGenerale);
    }
    if (EstFelicitations(R.Note) && P.AvecFelicitations && P.SurplusBareme + ABonus <= 0.0)
      R.Note = ArrondiAuPas(R.Bareme + P.SurplusBareme + ABonus, P.InvPrecisionGenerale);
  }
  R.NoteSurUn = NoteSurBareme(R.Note, R.Bareme);
  return R;
}

TypeNoteEx TypeMoyennes::_Arrondir(TypeNoteEx ANoteNonArrondie, TypeArrondi AArrondi) const {
  TypeNoteEx& R = ANoteNonArrondie;
  const int D = DiviseurArrondi(AArrondi);
  if (!NoteEstNumerique(R.Note) || D == 0) return R;
  R.Note = TMethodesMathematique::DoubleEnEntier(R.Note * D, ModeArrondi(AArrondi) == daSuperieur ? maSuperieur : maPlusProche) /
           static_cast<double>(D);
  R.NoteSurUn = NoteSurBareme(R.Note, R.Bareme);
  return R;
}

TypeTableauDeNotes TypeMoyennes::ArrondiTableau(const TypeTableauDeNotes& ATableau, TypeArrondi AArrondi) const {
  return Transformer(ATableau, [this, AArrondi](const TypeNoteEx& E) { return _Arrondir(E, AArrondi); });
}

TypeTableauDeNotes TypeMoyennes::AvecCorrections(const TypeTableauDeNotes& ATableau, const TypeTableauDeNotes& ACorrections,
                                                 TypeNote ABareme) const {
  return Transformer(ATableau,
                     [&](const TypeNoteEx& E) { return _AjouterBonus(E, ACorrections.NoteDeNumero(E.Numero), ABareme); });
}

// ---- Read-outs ----

TypeTableauDeNotes TypeMoyennes::MoyennesGeneralesNonCorrigees(uint32_t ANumeroPeriode) const {
  TypeTableauDeNotes R;
  if (Parametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesModules)
    R = Moyennes.DesModules.GetValue(ANumeroPeriode);
  else if (Parametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesServices)
    R = Moyennes.DesServices.GetValue(ANumeroPeriode);
  if (Parametres.Options.Contient(TOCM_AvecCorrection)) return R;
  return ArrondiTableau(R, Parametres.DePeriode.GetValue(ANumeroPeriode).ArrondiEleveGeneral);
}

TypeTableauDeNotes TypeMoyennes::MoyennesGenerales(uint32_t ANumeroPeriode) const {
  TypeTableauDeNotes R = MoyennesGeneralesNonCorrigees(ANumeroPeriode);
  if (!Parametres.Options.Contient(TOCM_AvecCorrection)) return R;
  const TypeTableauDeNotes& LCorrections = Moyennes.Corrections.GetValue(ANumeroPeriode);
  const TypeArrondi LArrondi = Parametres.DePeriode.GetValue(ANumeroPeriode).ArrondiEleveGeneral;
  return Transformer(R, [&](const TypeNoteEx& E) {
    return _Arrondir(_AjouterBonus(E, LCorrections.NoteDeNumero(E.Numero), Parametres.BaremeGeneral), LArrondi);
  });
}

TypeTableauDeNotes TypeMoyennes::MoyennesDeModule(uint32_t ANumeroModule, uint32_t ANumeroPeriode) const {
  return Moyennes.ModuleDePeriode.GetValue({ANumeroModule, ANumeroPeriode});
}

TypeTableauDeNotes TypeMoyennes::MoyennesDeService(uint32_t ANumeroService, uint32_t ANumeroPeriode) const {
  return Moyennes.ServiceDePeriode.GetValue({ANumeroService, ANumeroPeriode});
}

TypeTableauDeNotes TypeMoyennes::MoyennesDeServiceNonRattrapees(uint32_t ANumeroService, uint32_t ANumeroPeriode) const {
  return ArrondiTableau(Moyennes.ServiceNonRattrapeDePeriode.GetValue({ANumeroService, ANumeroPeriode}),
                        Parametres.DePeriode.GetValue(ANumeroPeriode).ArrondisEleveDeService.GetValue(ANumeroService));
}

TypeTableauDeNotes TypeMoyennes::MoyennesDeGenre(uint32_t ANumeroService, uint32_t ANumeroGenre, uint32_t ANumeroPeriode) const {
  if (!Base.NumerosGenresParService.GetValue(ANumeroService).Contains(ANumeroGenre)) return {};
  return Moyennes.GenreDePeriode.GetValue(TypeCacheMoyennes::CleGenre(ANumeroService, ANumeroGenre, ANumeroPeriode));
}

TypeTableauDeNotes TypeMoyennes::MoyennesCalendrierGenerales(uint32_t ANumeroCalendrier) const {
  const TypeTableauDeNotes& R = Moyennes.GeneralesDeCalendrierAvantCorrectionAnnuelle.GetValue(ANumeroCalendrier);
  if (!Parametres.Options.Contient(TOCM_AvecCorrectionAnnuelle)) return R;
  return AvecCorrections(R, Moyennes.CorrectionsAnnuelles.GetValue(ANumeroCalendrier), Parametres.BaremeGeneralAnnuel);
}

TypeTableauDeNotes TypeMoyennes::MoyennesCalendrierDeModule(uint32_t ANumeroModule, uint32_t ANumeroCalendrier) const {
  return Moyennes.ModuleDeCalendrier.GetValue({ANumeroModule, ANumeroCalendrier});
}

TypeTableauDeNotes TypeMoyennes::MoyennesCalendrierDeService(uint32_t ANumeroService, uint32_t ANumeroCalendrier) const {
  return Moyennes.ServiceDeCalendrier.GetValue({ANumeroService, ANumeroCalendrier});
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesGenerales() const {
  if (Parametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesModules) return Moyennes.DesModulesToutesPeriodes;
  if (Parametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesServices) return Moyennes.DesServicesToutesPeriodes;
  return {};
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesDeModule(uint32_t ANumeroModule) const {
  return Moyennes.ModuleToutesPeriodes.GetValue(ANumeroModule);
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesDeService(uint32_t ANumeroService) const {
  return Moyennes.ServiceToutesPeriodes.GetValue(ANumeroService);
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesDeGenre(uint32_t ANumeroService, uint32_t ANumeroGenre) const {
  return Moyennes.GenreToutesPeriodes.GetValue({ANumeroService, ANumeroGenre});
}

TypeTableauDeNotes TypeMoyennes::MoyennesGeneralesDeGenre(uint32_t ANumeroGenre, uint32_t ANumeroPeriode) const {
  return Moyennes.GeneralesDeGenre.GetValue({ANumeroGenre, ANumeroPeriode});
}

TypeTableauDeNotes TypeMoyennes::MoyennesModuleDeGenre(uint32_t ANumeroModule, uint32_t ANumeroGenre, uint32_t ANumeroPeriode) const {
  return Moyennes.ModuleDeGenre.GetValue(TypeCacheMoyennes::CleGenre(ANumeroModule, ANumeroGenre, ANumeroPeriode));
}

TypeTableauDeNotes TypeMoyennes::MoyennesToutesPeriodesModuleDeGenre(uint32_t ANumeroModule, uint32_t ANumeroGenre) const {
  return Moyennes.ModuleToutesPeriodesDeGenre.GetValue({ANumeroModule, ANumeroGenre});
}

// ---- Per-student questions ----

bool TypeMoyennes::ServiceRattrapable(uint32_t ANumeroService, uint32_t ANumeroPeriode, uint32_t ANumeroEleve) const {
  const TypeParametresMoyennesDePeriode& S = Parametres.DePeriode.GetValue(ANumeroPeriode);
  if (!S.ServicesAvecRattrapage.Contains(ANumeroService)) return false;
  const TypeNote V = Moyennes.ServiceNonRattrapeDePeriode.GetValue({ANumeroService, ANumeroPeriode}).NoteDeNumero(ANumeroEleve);
  const TypeNote T = S.NoteSeuilRattrapageDeService.GetValue(ANumeroService);
  if (!NoteEstNumerique(T)) return false;
  if (EstCodeAbsence(V)) return true;
  return NoteEstNumerique(V) && T > V;
}

bool TypeMoyennes::ServiceRattrape(uint32_t ANumeroService, uint32_t ANumeroPeriode, uint32_t ANumeroEleve) const {
  if (!ServiceRattrapable(ANumeroService, ANumeroPeriode, ANumeroEleve)) return false;
  const TypeNoteEx A = Moyennes.ServiceNonRattrapeDePeriode.GetValue({ANumeroService, ANumeroPeriode}).NoteExDeNumero(ANumeroEleve);
  const TypeNoteEx R = Base.NotesRattrapageDeService.GetValue({ANumeroService, ANumeroPeriode}).NoteExDeNumero(ANumeroEleve);
  if (EstFelicitations(R.Note)) return true;
  if (!NoteEstNumerique(R.Note)) return false;
  if (EstCodeAbsence(A.Note)) return true;
  return NoteEstNumerique(R.NoteSurUn) && NoteEstNumerique(A.NoteSurUn) && R.NoteSurUn > A.NoteSurUn;
}

TypeModuleAcquisSelonMoyenne TypeMoyennes::ModuleAcquisSelonLaMoyenne(uint32_t ANumeroModule, uint32_t ANumeroPeriode,
                                                                      uint32_t ANumeroEleve) const {
  for (const uint32_t S : Base.NumerosServicesParModule.GetValue(ANumeroModule)) {
    const TypeNote V = MoyennesDeService(S, ANumeroPeriode).NoteDeNumero(ANumeroEleve);
    const TypeNote E = Parametres.ECTS.MoyenneEliminatoireDeService.GetValue(S);
    if (NoteEstNumerique(V) && NoteEstNumerique(E) && V < E) return TMASM_ModuleNonAquis;
  }
  const TypeNote V = MoyennesDeModule(ANumeroModule, ANumeroPeriode).NoteDeNumero(ANumeroEleve);
  const TypeNote T = Parametres.ECTS.MoyenneSeuilDeModule.GetValue(ANumeroModule);
  if (BitsNote(V) == KNoteManquante) return TMASM_ModuleSansNote;
  if (!NoteEstNumerique(T)) return TMASM_ModuleNonAquis;
  if ((NoteEstNumerique(V) && V >= T) || EstFelicitations(V)) return TMASM_ModuleAquis;
  return TMASM_ModuleNonAquis;
}

// ---- Composition ----

template <class F>
TypeListeTableaux TypeMoyennes::AvecCoefficientsDePeriode(const TypeEnsembleCardinal& APeriodes, F AMoyennes) const {
  TypeListeTableaux R;
  for (const uint32_t E : APeriodes) R.push_back(AvecCoefficient(AMoyennes(E), Parametres.DePeriode.GetValue(E).CoefficientDePeriode));
  return R;
}

TypeEnsembleCardinal TypeMoyennes::ServicesDesModules() const {
  TypeEnsembleCardinal R;
  for (const auto& E : Base.NumerosServicesParModule.Items()) R.Add(E.Value);
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneGenerale(uint32_t P) const {
  switch (Parametres.MethodeCalculMoyenneGenerale) {
    case MCMG_MoyenneDesModules: return NotesCalculMoyenneDesModules(P);
    case MCMG_MoyenneDesServices: return NotesCalculMoyenneDesServices(P);
  }
  return {};
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneDesModules(uint32_t P) const {
  TypeListeTableaux R;
  for (const uint32_t M : Base.NumerosServicesParModule.Keys()) R.push_back(MoyennesDeModule(M, P));
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneDesServices(uint32_t P) const {
  TypeListeTableaux R;
  for (const uint32_t S : ServicesDesModules()) R.push_back(MoyennesDeService(S, P));
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneListeServices(std::span<const uint32_t> AServices, uint32_t P) const {
  TypeListeTableaux R;
  for (const uint32_t S : AServices) R.push_back(MoyennesDeService(S, P));
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneDeModule(uint32_t M, uint32_t P) const {
  TypeListeTableaux R;
  for (const uint32_t S : Base.NumerosServicesParModule.GetValue(M) * Base.NumerosServicesDePeriode.GetValue(P))
    R.push_back(MoyennesDeService(S, P));
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneDeService(uint32_t S, uint32_t P) const {
  const TypeEnsembleCardinal& LGenres = Base.NumerosGenresParService.GetValue(S);
  const TypeEnsembleCardinal& LSousServices = Base.NumerosSousServicesParService.GetValue(S);
  TypeListeTableaux R;
  const auto ParGenres = [&] {
    for (const uint32_t G : LGenres) R.push_back(MoyennesDeGenre(S, G, P));
  };
  if (LSousServices.IsEmpty()) {
    if (LGenres.Count() == 1) return NotesCalculMoyenneDeGenre(S, LGenres[0], P);
    ParGenres();
  } else if (!Parametres.DePeriode.GetValue(P).ServicesPeresEnMoyenneDesDevoirs.Contains(S)) {
    for (const uint32_t SS : LSousServices) R.push_back(MoyennesDeService(SS, P));
  } else if (LGenres.Count() == 1) {
    TypeEnsembleCardinal LDevoirs;
    for (const uint32_t SS : LSousServices) LDevoirs.Add(Base.NumerosDevoirsDeGenre(SS, LGenres[0], P));
    return Base.NotesDeDevoirs(LDevoirs);
  } else {
    ParGenres();
  }
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneDeGenre(uint32_t S, uint32_t G, uint32_t P) const {
  const TypeEnsembleCardinal& LSousServices = Base.NumerosSousServicesParService.GetValue(S);
  if (LSousServices.IsEmpty()) return Base.NotesDeDevoirs(Base.NumerosDevoirsDeGenre(S, G, P));
  if (Parametres.DePeriode.GetValue(P).ServicesPeresEnMoyenneDesDevoirs.Contains(S)) {
    TypeEnsembleCardinal LDevoirs;
    for (const uint32_t SS : LSousServices) LDevoirs.Add(Base.NumerosDevoirsDeGenre(SS, G, P));
    return Base.NotesDeDevoirs(LDevoirs);
  }
  TypeListeTableaux R;
  for (const uint32_t SS : LSousServices) R.push_back(MoyennesDeGenre(SS, G, P));
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneModuleDeGenre(uint32_t M, uint32_t G, uint32_t P) const {
  TypeListeTableaux R;
  for (const uint32_t S : Base.NumerosServicesParModule.GetValue(M) * Base.NumerosServicesDePeriode.GetValue(P))
    R.push_back(MoyennesDeGenre(S, G, P));
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneGeneraleDeGenre(uint32_t G, uint32_t P) const {
  TypeListeTableaux R;
  if (Parametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesModules) {
    for (const uint32_t M : Base.NumerosServicesParModule.Keys()) R.push_back(MoyennesModuleDeGenre(M, G, P));
  } else if (Parametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesServices) {
    for (const uint32_t S : ServicesDesModules()) R.push_back(MoyennesDeGenre(S, G, P));
  }
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneBruteDeService(uint32_t S, std::span<const uint32_t> APeriodes) const {
  TypeEnsembleCardinal LDevoirs;
  for (const uint32_t P : APeriodes) LDevoirs.Add(Base.NumerosDevoirsDeService(S, P));
  return Base.NotesDeDevoirs(LDevoirs);
}

// Annual averages.

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneCalendrierGeneraleNonCorrigees(uint32_t K) const {
  switch (Parametres.MethodeCalculMoyenneGenerale) {
    case MCMG_MoyenneDesModules: return NotesCalculMoyenneCalendrierDesModules(K);
    case MCMG_MoyenneDesServices: return NotesCalculMoyenneCalendrierDesServices(K);
  }
  return {};
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneCalendrierGenerale(uint32_t K) const {
  TypeListeTableaux R = NotesCalculMoyenneCalendrierGeneraleNonCorrigees(K);
  if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_CommeMoyenneGenerale) return R;
  if (Parametres.MethodeCalculMoyenneAnnuelle != MCMA_MoyenneDesPeriodes) return {};
  const TypeEnsembleCardinal& LPeriodes = Base.NumerosPeriodesParCalendrier.GetValue(K);
  for (size_t I = 0; I < R.size() && I < static_cast<size_t>(LPeriodes.Count()); ++I) {
    const uint32_t E = LPeriodes[static_cast<int32_t>(I)];
    const TypeTableauDeNotes& LCorrections = Moyennes.Corrections.GetValue(E);
    const TypeArrondi LArrondi = Parametres.DePeriode.GetValue(E).ArrondiEleveGeneral;
    R[I] = Transformer(R[I], [&](const TypeNoteEx& N) {
      return _Arrondir(_AjouterBonus(N, LCorrections.NoteDeNumero(N.Numero), Parametres.BaremeGeneral), LArrondi);
    });
  }
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneCalendrierDesModules(uint32_t K) const {
  TypeListeTableaux R;
  if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_CommeMoyenneGenerale) {
    const TypeParametresMoyennesDePeriode& C = Parametres.DeCalendrier.GetValue(K);
    for (const uint32_t M : Base.NumerosModules)
      R.push_back(AvecCoefficient(MoyennesCalendrierDeModule(M, K), C.CoefficientDeModule.GetValue(M)));
  } else if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_MoyenneDesPeriodes) {
    R = AvecCoefficientsDePeriode(Base.NumerosPeriodesParCalendrier.GetValue(K), [&](uint32_t E) { return MoyennesGeneralesNonCorrigees(E); });
  }
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneCalendrierDesServices(uint32_t K) const {
  if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_MoyenneDesPeriodes) return NotesCalculMoyenneCalendrierDesModules(K);
  TypeListeTableaux R;
  if (Parametres.MethodeCalculMoyenneAnnuelle != MCMA_CommeMoyenneGenerale) return R;
  const TypeParametresMoyennesDePeriode& C = Parametres.DeCalendrier.GetValue(K);
  // Module after module: a service filed under two modules comes twice.
  for (const auto& E : Base.NumerosServicesParModule.Items())
    for (const uint32_t S : E.Value)
      R.push_back(AvecCoefficient(MoyennesCalendrierDeService(S, K), C.CoefficientDeService.GetValue(S)));
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneCalendrierListeServices(uint32_t K) const {
  TypeListeTableaux R;
  for (const uint32_t S : Base.NumerosServicesParModule.GetValue(0)) R.push_back(Moyennes.ServiceDeCalendrier.GetValue({S, K}));
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneCalendrierDeModule(uint32_t M, uint32_t K) const {
  TypeListeTableaux R;
  if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_CommeMoyenneGenerale) {
    const TypeParametresMoyennesDePeriode& C = Parametres.DeCalendrier.GetValue(K);
    for (const uint32_t S : Base.NumerosServicesParModule.GetValue(M))
      R.push_back(AvecCoefficient(MoyennesCalendrierDeService(S, K), C.CoefficientDeService.GetValue(S)));
  } else if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_MoyenneDesPeriodes) {
    R = AvecCoefficientsDePeriode(Base.NumerosPeriodesParCalendrier.GetValue(K), [&](uint32_t E) { return MoyennesDeModule(M, E); });
  }
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneCalendrierDeService(uint32_t S, uint32_t K) const {
  return AvecCoefficientsDePeriode(Base.NumerosPeriodesParCalendrier.GetValue(K), [&](uint32_t E) { return MoyennesDeService(S, E); });
}

// All-periods averages, weighted by the coefficients of the calendar NumeroCalendrier.

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneToutesPeriodesGenerale() const {
  switch (Parametres.MethodeCalculMoyenneGenerale) {
    case MCMG_MoyenneDesModules: return NotesCalculMoyenneToutesPeriodesDesModules();
    case MCMG_MoyenneDesServices: return NotesCalculMoyenneToutesPeriodesDesServices();
  }
  return {};
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneToutesPeriodesDesModules() const {
  TypeListeTableaux R;
  if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_CommeMoyenneGenerale) {
    const TypeParametresMoyennesDePeriode& C = Parametres.DeCalendrier.GetValue(NumeroCalendrier);
    for (const uint32_t M : Base.NumerosModules)
      R.push_back(AvecCoefficient(MoyennesToutesPeriodesDeModule(M), C.CoefficientDeModule.GetValue(M)));
  } else if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_MoyenneDesPeriodes) {
    R = AvecCoefficientsDePeriode(Base.NumerosPeriodes(), [&](uint32_t E) { return MoyennesGenerales(E); });
  }
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneToutesPeriodesDesServices() const {
  TypeListeTableaux R;
  if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_CommeMoyenneGenerale) {
    const TypeParametresMoyennesDePeriode& C = Parametres.DeCalendrier.GetValue(NumeroCalendrier);
    for (const uint32_t S : ServicesDesModules())
      R.push_back(AvecCoefficient(MoyennesToutesPeriodesDeService(S), C.CoefficientDeService.GetValue(S)));
  } else if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_MoyenneDesPeriodes) {
    R = AvecCoefficientsDePeriode(Base.NumerosPeriodesParCalendrier.GetValue(NumeroCalendrier), [&](uint32_t E) { return MoyennesGeneralesNonCorrigees(E); });
  }
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneToutesPeriodesListeServices() const {
  TypeListeTableaux R;
  for (const uint32_t S : Base.NumerosServicesParModule.GetValue(0)) R.push_back(Moyennes.ServiceToutesPeriodes.GetValue(S));
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneToutesPeriodesDeModule(uint32_t M) const {
  TypeListeTableaux R;
  if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_CommeMoyenneGenerale) {
    const TypeParametresMoyennesDePeriode& C = Parametres.DeCalendrier.GetValue(NumeroCalendrier);
    for (const uint32_t S : Base.NumerosServicesParModule.GetValue(M))
      R.push_back(AvecCoefficient(MoyennesToutesPeriodesDeService(S), C.CoefficientDeService.GetValue(S)));
  } else if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_MoyenneDesPeriodes) {
    R = AvecCoefficientsDePeriode(Base.NumerosPeriodes(), [&](uint32_t E) { return MoyennesDeModule(M, E); });
  }
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneToutesPeriodesDeService(uint32_t S) const {
  return AvecCoefficientsDePeriode(Base.NumerosPeriodes(), [&](uint32_t E) { return MoyennesDeService(S, E); });
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneToutesPeriodesDeGenre(uint32_t S, uint32_t G) const {
  TypeListeTableaux R;
  for (const uint32_t E : Base.NumerosPeriodes()) R.push_back(MoyennesDeGenre(S, G, E));
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneToutesPeriodesModuleDeGenre(uint32_t M, uint32_t G) const {
  TypeListeTableaux R;
  if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_CommeMoyenneGenerale) {
    const TypeParametresMoyennesDePeriode& C = Parametres.DeCalendrier.GetValue(NumeroCalendrier);
    for (const uint32_t S : Base.NumerosServicesParModule.GetValue(M))
      R.push_back(AvecCoefficient(MoyennesToutesPeriodesDeGenre(S, G), C.CoefficientDeService.GetValue(S)));
  } else if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_MoyenneDesPeriodes) {
    R = AvecCoefficientsDePeriode(Base.NumerosPeriodes(), [&](uint32_t E) { return MoyennesModuleDeGenre(M, G, E); });
  }
  return R;
}

TypeListeTableaux TypeMoyennes::NotesCalculMoyenneToutesPeriodesGeneraleDeGenre(uint32_t G) const {
  TypeListeTableaux R;
  if (Parametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesModules) {
    if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_CommeMoyenneGenerale) {
      for (const uint32_t M : Base.NumerosServicesParModule.Keys()) R.push_back(MoyennesToutesPeriodesModuleDeGenre(M, G));
    } else if (Parametres.MethodeCalculMoyenneAnnuelle == MCMA_MoyenneDesPeriodes) {
      R = AvecCoefficientsDePeriode(Base.NumerosPeriodes(), [&](uint32_t E) { return MoyennesGeneralesDeGenre(G, E); });
    }
  } else if (Parametres.MethodeCalculMoyenneGenerale == MCMG_MoyenneDesServices) {
    for (const uint32_t S : ServicesDesModules()) R.push_back(MoyennesToutesPeriodesDeGenre(S, G));
  }
  return R;
}

}  // namespace qv
