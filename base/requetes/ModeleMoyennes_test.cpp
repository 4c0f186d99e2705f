// The averages against the reference model of ModeleMoyennes_test.py: the model rewrites
// its golden file identically, and every operation replayed here gives its lines to the bit.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace qv
