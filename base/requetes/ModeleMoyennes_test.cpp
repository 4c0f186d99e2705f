// The averages against the reference model of ModeleMoyennes_test.py: the model rewrites
// its golden file identically, and every operation replayed here gives its lines to the bit.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/requetes/CalculMoyennesPromotion.h"
#include "base/requetes/RequetesCalculMoyenneEssai_test.h"
#include "base/requetes/Requetes_CalculMoyenne.h"
#include "base/requetes/Type_Moyennes.h"
#include "core/base/OutilExterne_test.h"

namespace qv {
namespace {

std::string Source(const std::string& ANom) { return std::string(std::getenv("QV_SOURCE_DIR")) + "/base/requetes/" + ANom; }

std::string Lire(const std::string& AChemin) {
  std::ifstream F(AChemin);
  std::stringstream S;
  S << F.rdbuf();
  return S.str();
}

std::string H(TypeNote ANote) { return fmt::format("{:016x}", BitsNote(ANote)); }
double D(const std::string& AHexa) { return NoteDepuisBits(std::stoull(AHexa, nullptr, 16)); }

// The result lines of one case, written as the model writes them.
std::vector<std::string> Rejouer(const std::vector<std::string>& AEntree) {
  test::TRequetesProduitEssai Q;
  TypeParametresMoyennes P = TypeParametresMoyennes::Create(20);
  double FH = 1, FB = 1, Bareme = 20, Valeur = 0;
  TypeNote Bonus = 0;
  TypeArrondi Arrondi = PasDArrondi;
  TypeTableauDeNotes T;
  for (const std::string& L : AEntree) {
    std::istringstream S(L);
    std::string Mot;
    S >> Mot;
    if (Mot == "reglages") {
      std::string B, Su, SuG;
      int Plus, Fel, InvG;
      S >> B >> Q.Inv >> Plus >> Su >> Fel >> InvG >> SuG;
      Q.Bareme = D(B);
      Q.Plus = Plus;
      Q.Surplus = D(Su);
      P.AvecFelicitations = Fel;
      P.InvPrecisionGenerale = InvG;
      P.SurplusBareme = D(SuG);
    } else if (Mot == "arguments") {
      std::string A, B, C, E, F;
      int Ar;
      S >> A >> B >> Ar >> C >> E >> F;
      FH = D(A), FB = D(B), Arrondi = static_cast<TypeArrondi>(Ar), Bareme = D(C), Bonus = D(E), Valeur = D(F);
    } else if (Mot == "note") {
      std::string N, C, Sc, Ref;
      int Fac, Bon, Sup, Ram;
      uint32_t Eleve;
      S >> N >> C >> Fac >> Bon >> Sup >> Sc >> Ram >> Ref >> Eleve;
      T.AjouterNote(D(N), D(C), Fac, Bon, Sup, false, D(Sc), Ram, D(Ref), Eleve);
    }
  }
  std::vector<std::string> R;
  std::string L = "surun";
  for (const TypeNoteEx& E : T.Liste) L += " " + H(E.NoteSurUn) + ":" + (E.AIgnorer ? "1" : "0");
  R.push_back(L);
  R.push_back(fmt::format("comptes {} {} {}", T.NombreNotes(), T.NombreNotesFacultativesBonus(), T.NombreNotesFacultativesNotes()));
  R.push_back("moyenne_sur_un " + H(Q.CalculerMoyenneSurUn(T, true, FH, FB)) + " " + H(Q.CalculerMoyenneSurUn(T, false, FH, FB)));
  R.push_back("moyenne " + H(Q.CalculerMoyenne(T, true, FH, FB, Arrondi, Bareme)));
  R.push_back("sommes " + H(Q.SommePoints(T, true)) + " " + H(Q.SommeBaremes(T, true)) + " " + H(Q.SommePoints(T, false)) + " " +
              H(Q.SommeBaremes(T, false)));
  int32_t B1, H1, B2, H2;
  Q.ChercherNotesExtremes(T, true, B1, H1);
  Q.ChercherNotesExtremes(T, false, B2, H2);
  R.push_back(fmt::format("indices {} {} {} {}", B1, H1, B2, H2));
  TypeNote NB, NH;
  Q.NotesExtremes(T, Bareme, NB, NH);
  R.push_back("notes_extremes " + H(NB) + " " + H(NH));
  TypeNote V = Valeur;
  Q.AppliquerArrondi(V, Arrondi);
  R.push_back("arrondi " + H(V));
  TypeTableauDeNotes Listes[2];
  for (int32_t I = 0; I < T.Count(); ++I) Listes[I % 2].AjouterNoteEx(T.Liste[I]);
  L = "par_eleve";
  for (const TypeNoteEx& E : Q.MoyennesParEleve(Listes, Bareme, Arrondi, 2.0, false, FH, FB).Liste)
    L += fmt::format(" {}:{}", E.Numero, H(E.Note));
  R.push_back(L);
  if (T.Count() > 0) {
    const TypeMoyennes M = TypeMoyennes::Create(TypeDescriptionBaseNotation::Create(), P);
    const TypeNoteEx AB = M._AjouterBonus(T.Liste[0], Bonus, Bareme), AR = M._Arrondir(T.Liste[0], Arrondi);
    R.push_back("bonus " + H(AB.Note) + " " + H(AB.NoteSurUn));
    R.push_back("arrondir " + H(AR.Note) + " " + H(AR.NoteSurUn));
  }
  const TypeStatistiquesNotes St = Q.StatistiquesNotes(T);
  R.push_back("statistiques " + H(St.Mediane) + " " + H(St.Minimum) + " " + H(St.Maximum));
  L = "resolues";
  for (const TypeNoteEx& E : T.Liste) L += " " + H(E.Note) + ":" + H(E.NoteSurUn);
  R.push_back(L);
  return R;
}

TEST(ModeleMoyennes, LeModeleRedonneSonFichier) {
  const std::string LSortie = test::EnTexte(test::ExecuterOutil("python3 " + Source("ModeleMoyennes_test.py")));
  EXPECT_TRUE(LSortie == Lire(Source("ModeleMoyennes_golden.txt"))) << "the model no longer writes the golden file";
}

TEST(ModeleMoyennes, ChaqueOperationAuBitPres) {
  std::istringstream F(Lire(Source("ModeleMoyennes_golden.txt")));
  std::string L, Cas;
  std::vector<std::string> Entree, Attendu;
  int32_t LNombre = 0;
  while (std::getline(F, L)) {
    if (L.rfind("cas ", 0) == 0) {
      Cas = L;
      Entree.clear();
      Attendu.clear();
    } else if (L == "fin") {
      const std::vector<std::string> Obtenu = Rejouer(Entree);
      ASSERT_EQ(Obtenu.size(), Attendu.size()) << Cas;
      for (size_t I = 0; I < Obtenu.size(); ++I) EXPECT_EQ(Obtenu[I], Attendu[I]) << Cas;
      ++LNombre;
    } else if (L.rfind("reglages", 0) == 0 || L.rfind("arguments", 0) == 0 || L.rfind("note ", 0) == 0) {
      Entree.push_back(L);
    } else {
      Attendu.push_back(L);
    }
  }
  EXPECT_GT(LNombre, 500);
}

// ---- One cohort end to end: the driver against the model's driver ----

// The cohort of the model's "promotion": its structure and settings are the model's, its
// homework and marks come from the golden file.
struct TypeEntreePromotion {
  struct TypeDevoir {
    uint32_t Numero, Service, Periode, Genre;
    TypeTableauDeNotes Notes;
  };
  std::vector<TypeDevoir> Devoirs;
  std::vector<std::pair<TypeCleDouble, TypeTableauDeNotes>> Rattrapages;
  std::vector<std::pair<uint32_t, TypeTableauDeNotes>> Corrections, CorrectionsAnnuelles;
};

TypeEnsembleCardinal Ens(std::initializer_list<uint32_t> A) { return TypeEnsembleCardinal(A); }

TypeMoyennes PromotionDuModele(const TypeEntreePromotion& AEntree, TypeMethodeCalculMoyenneGenerale AGenerale,
                               TypeMethodeCalculMoyenneAnnuelle AAnnuelle) {
  TypeParametresMoyennes P = TypeParametresMoyennes::Create(20);
  P.BaremeGeneralAnnuel = 20;
  P.InvPrecisionGenerale = 100;
  P.AvecFelicitations = true;
  P.SurplusBareme = 1;
  P.Options.Inclure(TOCM_AvecCorrection);
  P.Options.Inclure(TOCM_AvecCorrectionAnnuelle);
  P.MethodeCalculMoyenneGenerale = AGenerale;
  P.MethodeCalculMoyenneAnnuelle = AAnnuelle;
  P.BaremeDeService.SetValue(12, 10);
  TypeParametresMoyennesDePeriode S1 = TypeParametresMoyennesDePeriode::Create(20);
  S1.CoefficientDePeriode = 1;
  S1.ArrondiEleveGeneral = DixiemePointLePlusProche;
  S1.ServicesAvecRattrapage = Ens({10, 12});
  S1.CoefficientDeService.SetValue(10, 2);
  S1.CoefficientDeService.SetValue(12, 1.5);
  S1.CoefficientNoteHauteDeService.SetValue(13, 2);
  S1.CoefficientNoteBasseDeService.SetValue(13, 0.5);
  S1.ArrondisEleveDeService.SetValue(10, QuartPointLePlusProche);
  S1.NoteSeuilRattrapageDeService.SetValue(12, 6);
  S1.CoefficientDeModule.SetValue(1, 2);
  S1.ArrondisEleveDeModule.SetValue(2, DixiemePointLePlusProche);
  TypeParametresMoyennesDePeriode S2 = TypeParametresMoyennesDePeriode::Create(20);
  S2.CoefficientDePeriode = 2;
  S2.ServicesPeresEnMoyenneDesDevoirs = Ens({11});
  S2.CoefficientDeService.SetValue(11, 3);
  TypeParametresMoyennesDePeriode S3 = TypeParametresMoyennesDePeriode::Create(20);
  S3.CoefficientDePeriode = 1;
  S3.ArrondiEleveGeneral = DemiPointLePlusProche;
  S3.ServicesAvecRattrapage = Ens({10});
  TypeParametresMoyennesDePeriode S4 = TypeParametresMoyennesDePeriode::Create(20);
  S4.CoefficientDePeriode = 0.5;
  S4.ServicesPeresEnMoyenneDesDevoirs = Ens({11});
  P.DePeriode.SetValue(1, S1);
  P.DePeriode.SetValue(2, S2);
  P.DePeriode.SetValue(3, S3);
  P.DePeriode.SetValue(4, S4);
  TypeParametresMoyennesDePeriode K = TypeParametresMoyennesDePeriode::Create(20);
  K.ArrondiEleveGeneral = DixiemePointLePlusProche;
  K.CoefficientDeService.SetValue(10, 2);
  K.CoefficientDeService.SetValue(12, 0.5);
  K.ArrondisEleveDeService.SetValue(12, DixiemePointLePlusProche);
  K.CoefficientDeModule.SetValue(2, 3);
  K.ArrondisEleveDeModule.SetValue(1, QuartPointLePlusProche);
  P.DeCalendrier.SetValue(1, K);

  TypeDescriptionBaseNotation D = TypeDescriptionBaseNotation::Create();
  D.NumerosPeriodesParCalendrier.SetValue(1, Ens({1, 2, 3}));
  D.NumerosPeriodesHorsCalendrier = Ens({4});
  D.NumerosModules = Ens({1, 2});
  D.NumerosServicesParModule.SetValue(1, Ens({10, 11}));
  D.NumerosServicesParModule.SetValue(2, Ens({12, 13}));
  D.NumerosSousServicesParService.SetValue(11, Ens({20, 21}));
  for (const auto& [LService, LGenres] : std::initializer_list<std::pair<uint32_t, TypeEnsembleCardinal>>{
           {10, Ens({1, 2})}, {11, Ens({1})}, {20, Ens({1})}, {21, Ens({1})}, {12, Ens({1})}, {13, Ens({1, 2})}})
    D.NumerosGenresParService.SetValue(LService, LGenres);
  D.NumerosServicesDePeriode.SetValue(1, Ens({10, 11, 12, 13}));
  D.NumerosServicesDePeriode.SetValue(2, Ens({10, 11, 12}));
  D.NumerosServicesDePeriode.SetValue(3, Ens({10, 11, 12, 13}));
  D.NumerosServicesDePeriode.SetValue(4, Ens({10, 11, 13}));
  const auto Ajouter = [](TMapEnsembles& AMap, uint32_t ACle, uint32_t AValeur) {
    TypeEnsembleCardinal E = AMap.GetValue(ACle);
    E.Add(AValeur);
    AMap.SetValue(ACle, E);
  };
  for (const auto& H : AEntree.Devoirs) {
    Ajouter(D.NumerosDevoirsParService, H.Service, H.Numero);
    Ajouter(D.NumerosDevoirsParPeriode, H.Periode, H.Numero);
    Ajouter(D.NumerosDevoirsParGenre, H.Genre, H.Numero);
    D.NotesParDevoir.SetValue(H.Numero, H.Notes);
  }
  for (const auto& [LCle, T] : AEntree.Rattrapages) D.NotesRattrapageDeService.SetValue(LCle, T);
  TypeMoyennes M = TypeMoyennes::Create(D, P);
  M.NumeroCalendrier = 1;
  for (const auto& [LPeriode, T] : AEntree.Corrections) M.Moyennes.Corrections.SetValue(LPeriode, T);
  for (const auto& [LCalendrier, T] : AEntree.CorrectionsAnnuelles) M.Moyennes.CorrectionsAnnuelles.SetValue(LCalendrier, T);
  return M;
}

// The read-outs of the cohort, written as the model writes them.
std::vector<std::string> LecturesPromotion(const TypeMoyennes& M) {
  std::vector<std::string> R;
  const auto Ligne = [&R](const std::string& ANom, const TypeTableauDeNotes& T) {
    std::string L = ANom;
    for (const TypeNoteEx& E : T.Liste) L += fmt::format(" {}:{}:{}", E.Numero, H(E.Note), H(E.Coefficient));
    R.push_back(L);
  };
  const uint32_t LServices[] = {10, 11, 12, 13, 20, 21}, LModules[] = {1, 2}, LGenres[] = {1, 2};
  for (const uint32_t P : {1u, 2u, 3u, 4u}) {
    Ligne(fmt::format("generale {}", P), M.MoyennesGenerales(P));
    Ligne(fmt::format("generale_nc {}", P), M.MoyennesGeneralesNonCorrigees(P));
    for (const uint32_t LModule : LModules) Ligne(fmt::format("module {} {}", LModule, P), M.MoyennesDeModule(LModule, P));
    for (const uint32_t S : LServices) {
      Ligne(fmt::format("service {} {}", S, P), M.MoyennesDeService(S, P));
      Ligne(fmt::format("service_nr {} {}", S, P), M.MoyennesDeServiceNonRattrapees(S, P));
      for (const uint32_t G : LGenres) Ligne(fmt::format("genre {} {} {}", S, G, P), M.MoyennesDeGenre(S, G, P));
    }
    for (const uint32_t G : LGenres) {
      for (const uint32_t LModule : LModules)
        Ligne(fmt::format("module_genre {} {} {}", LModule, G, P), M.MoyennesModuleDeGenre(LModule, G, P));
      Ligne(fmt::format("generale_genre {} {}", G, P), M.MoyennesGeneralesDeGenre(G, P));
    }
  }
  Ligne("cal_generale 1", M.MoyennesCalendrierGenerales(1));
  for (const uint32_t S : LServices) Ligne(fmt::format("cal_service {} 1", S), M.MoyennesCalendrierDeService(S, 1));
  for (const uint32_t LModule : LModules) Ligne(fmt::format("cal_module {} 1", LModule), M.MoyennesCalendrierDeModule(LModule, 1));
  Ligne("tp_generale", M.MoyennesToutesPeriodesGenerales());
  for (const uint32_t S : LServices) {
    Ligne(fmt::format("tp_service {}", S), M.MoyennesToutesPeriodesDeService(S));
    for (const uint32_t G : M.Base.NumerosGenresParService.GetValue(S))
      Ligne(fmt::format("tp_genre {} {}", S, G), M.MoyennesToutesPeriodesDeGenre(S, G));
  }
  for (const uint32_t LModule : LModules) {
    Ligne(fmt::format("tp_module {}", LModule), M.MoyennesToutesPeriodesDeModule(LModule));
    for (const uint32_t G : LGenres)
      Ligne(fmt::format("tp_module_genre {} {}", LModule, G), M.MoyennesToutesPeriodesModuleDeGenre(LModule, G));
  }
  return R;
}

TEST(ModeleMoyennes, LeModeleRedonneSaPromotion) {
  const std::string LSortie = test::EnTexte(test::ExecuterOutil("python3 " + Source("ModeleMoyennes_test.py") + " promotion"));
  EXPECT_TRUE(LSortie == Lire(Source("ModeleMoyennes_promotion_golden.txt"))) << "the model no longer writes the cohort file";
}

// General, annual (both methods), all-periods and kind averages of one cohort: three
// periods in a calendar and one outside it, two modules, a parent service averaging its
// sub-services or their homework by period, two kinds, catch-up marks and corrections.
TEST(ModeleMoyennes, LaPromotionAuBitPres) {
  std::istringstream F(Lire(Source("ModeleMoyennes_promotion_golden.txt")));
  TypeEntreePromotion LEntree;
  TypeTableauDeNotes* LCible = nullptr;
  std::string L;
  int32_t LBlocs = 0;
  while (std::getline(F, L)) {
    std::istringstream S(L);
    std::string Mot;
    S >> Mot;
    if (Mot == "devoir") {
      TypeEntreePromotion::TypeDevoir H{};
      S >> H.Numero >> H.Service >> H.Periode >> H.Genre;
      LEntree.Devoirs.push_back(H);
      LCible = &LEntree.Devoirs.back().Notes;
    } else if (Mot == "rattrapage") {
      TypeCleDouble K;
      S >> K.first >> K.second;
      LEntree.Rattrapages.push_back({K, {}});
      LCible = &LEntree.Rattrapages.back().second;
    } else if (Mot == "correction" || Mot == "correction_annuelle") {
      uint32_t K;
      S >> K;
      auto& LListe = Mot == "correction" ? LEntree.Corrections : LEntree.CorrectionsAnnuelles;
      LListe.push_back({K, {}});
      LCible = &LListe.back().second;
    } else if (Mot == "note") {
      ASSERT_NE(LCible, nullptr);
      std::string N, C, Sc, Ref;
      int Fac, Bon, Sup, Ram;
      uint32_t Eleve;
      S >> N >> C >> Fac >> Bon >> Sup >> Sc >> Ram >> Ref >> Eleve;
      LCible->AjouterNote(D(N), D(C), Fac, Bon, Sup, false, D(Sc), Ram, D(Ref), Eleve);
    } else if (Mot == "methodes") {
      int G, A;
      S >> G >> A;
      test::TRequetesProduitEssai Q;
      Q.Plus = true;
      Q.Surplus = 1;
      TypeMoyennes M = PromotionDuModele(LEntree, static_cast<TypeMethodeCalculMoyenneGenerale>(G),
                                         static_cast<TypeMethodeCalculMoyenneAnnuelle>(A));
      CalculerMoyennesPromotion(M, Q);
      const std::vector<std::string> LObtenu = LecturesPromotion(M);
      std::vector<std::string> LAttendu;
      while (std::getline(F, L) && L != "fin") LAttendu.push_back(L);
      ASSERT_EQ(LObtenu.size(), LAttendu.size()) << L;
      for (size_t I = 0; I < LObtenu.size(); ++I) EXPECT_EQ(LObtenu[I], LAttendu[I]) << "methodes " << G << " " << A;
      ++LBlocs;
    }
  }
  EXPECT_EQ(LBlocs, 3);
}

}  // namespace
}  // namespace qv
