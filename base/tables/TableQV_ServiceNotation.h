// The marking services as far as the grading queries read them: the subject marked, the scale,
// the display options and the absence penalty of each.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQVPartielle.h"
#include "core/base/vocabulary/Notation.h"
#include "model/domains/Note.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

inline bool operator==(const TypeOptionsAffichageService& A, const TypeOptionsAffichageService& B) {
  return A.AfficherSousServices == B.AfficherSousServices && A.PublierNotes == B.PublierNotes &&
         A.AfficherMoyennesSousServices == B.AfficherMoyennesSousServices &&
         A.AfficherMoyenneMatiere == B.AfficherMoyenneMatiere && A.AppreciationParSousService == B.AppreciationParSousService &&
         A.AfficherProfService == B.AfficherProfService && A.AfficherProfsSousServices == B.AfficherProfsSousServices &&
         A.AfficherMatieresSousServices == B.AfficherMatieresSousServices;
}
inline bool operator==(const TypeParametresMalusAbsences& A, const TypeParametresMalusAbsences& B) {
  return A.MalusUnitaire == B.MalusUnitaire && A.RatioAbsences == B.RatioAbsences &&
         A.AvecAbsencesJustifiees == B.AvecAbsencesJustifiees && A.AvecAbsencesInjustifiees == B.AvecAbsencesInjustifiees &&
         A.UniquementCoursObligatoires == B.UniquementCoursObligatoires;
}
QV_ENREGISTREMENT(TypeOptionsAffichageService, AfficherSousServices, PublierNotes, AfficherMoyennesSousServices,
                  AfficherMoyenneMatiere, AppreciationParSousService, AfficherProfService, AfficherProfsSousServices,
                  AfficherMatieresSousServices)
QV_ENREGISTREMENT(TypeParametresMalusAbsences, MalusUnitaire, RatioAbsences, AvecAbsencesJustifiees, AvecAbsencesInjustifiees,
                  UniquementCoursObligatoires)

struct TypeServiceNotation {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  TypeNote Bareme = 0;
  TypeCoefficient Coefficient = 0;
  bool Facultatif = false;
  bool AvecParamParDefaut = false;
  TypeOptionsAffichageService OptionsAffichage;
  TypeNote MoyenneEliminatoireECTS = 0;
  double NombrePointsECTS = 0;
  TypeNote MoyenneSeuilECTS = 0;
  TypeParametresMalusAbsences ParametresMalusDAbsences;
  friend bool operator==(const TypeServiceNotation&, const TypeServiceNotation&) = default;
};
QV_ENREGISTREMENT(TypeServiceNotation, Ident, NumeroMatiere, Bareme, Coefficient, Facultatif, AvecParamParDefaut, OptionsAffichage, MoyenneEliminatoireECTS,
                  NombrePointsECTS, MoyenneSeuilECTS, ParametresMalusDAbsences)
QV_TABLE_QV_EXTERNE(qv::TypeServiceNotation)

class TXiServiceNotation : public TXiTableQVPartielle<TypeServiceNotation> {
  QV_CLASSE(TXiServiceNotation, TXiClientServeur_)
  template <class... E>
  explicit TXiServiceNotation(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  // The scale of a service; the empty mark when the service does not exist.
  TypeNote BaremeService(uint32_t ANumero) const {
    const TypeServiceNotation* L = ArticleDeNumero(ANumero, mlNil);
    return L ? L->Bareme : NoteDepuisBits(KNoteManquante);
  }
  uint32_t MatiereDuServiceNotation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeServiceNotation::NumeroMatiere); }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
