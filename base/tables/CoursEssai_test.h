// For tests that add courses to a base: the subjects, the ponderation and the typology that
// a course must point to, created once, and a course record that points to them.
#pragma once

#include <string>

#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_Ponderation.h"
#include "base/tables/TableQV_TypologieCours.h"
#include "model/records/BaseXi.h"

namespace qv::essai_tables {

struct TReferencesCoursEssai {
  uint32_t Ponderation = 0;
  uint32_t Typologie = 0;

  // Subjects 1 to AMatieres (in an empty subject table), a 60/60 ponderation and a typology.
  static TReferencesCoursEssai Creer(TBaseXi& ABase, int AMatieres = 10) {
    return Creer(*ABase.Table<TXiMatiere>(), *ABase.Table<TXiPonderation>(), *ABase.Table<TXiTypologieCours>(), AMatieres);
  }
  static TReferencesCoursEssai Creer(TXiMatiere& LMatieres, TXiPonderation& LPonderations, TXiTypologieCours& LTypologies,
                                     int AMatieres) {
    TReferencesCoursEssai L;
    for (int I = 1; I <= AMatieres; ++I) {
      TypeMatiere M{};
      M.Libelle = "Matière " + std::to_string(I);
      LMatieres.Ajouter(M);
    }
    L.Ponderation = LPonderations.NumeroParDenominateurEtNumerateur(60, 60);
    if (L.Ponderation == 0) L.Ponderation = LPonderations.Ajouter(TypePonderation{0, 60, 60});
    TypeTypologieCours T{};
    T.Nom = "Essai";
    L.Typologie = LTypologies.Ajouter(T);
    return L;
  }
  // A simple course to place, subject 1.
  TypeCours Cours() const {
    TypeCours L{};
    L.NumeroMatiere = 1;
    L.NumeroPonderationAvantApport = L.NumeroPonderationApresApport = L.NumeroPonderationT2 = Ponderation;
    L.NumeroTypologie = Typologie;
    return L;
  }
};

}  // namespace qv::essai_tables
