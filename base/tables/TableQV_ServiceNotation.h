// Marking services: the marking of one subject, with its scale, weight, display options, ECTS
// thresholds and absence penalty; a new service takes its scale and threshold from the
// base's marking parameters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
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
  // Marks compared by their bits: the empty mark equals itself.
  friend bool operator==(const TypeServiceNotation& A, const TypeServiceNotation& B) {
    return A.Ident == B.Ident && A.NumeroMatiere == B.NumeroMatiere && BitsNote(A.Bareme) == BitsNote(B.Bareme) &&
           A.Coefficient == B.Coefficient && A.Facultatif == B.Facultatif && A.AvecParamParDefaut == B.AvecParamParDefaut &&
           A.OptionsAffichage == B.OptionsAffichage && BitsNote(A.MoyenneEliminatoireECTS) == BitsNote(B.MoyenneEliminatoireECTS) &&
           A.NombrePointsECTS == B.NombrePointsECTS && BitsNote(A.MoyenneSeuilECTS) == BitsNote(B.MoyenneSeuilECTS) &&
           A.ParametresMalusDAbsences == B.ParametresMalusDAbsences;
  }
};
QV_ENREGISTREMENT(TypeServiceNotation, Ident, NumeroMatiere, Bareme, Coefficient, Facultatif, AvecParamParDefaut, OptionsAffichage, MoyenneEliminatoireECTS,
                  NombrePointsECTS, MoyenneSeuilECTS, ParametresMalusDAbsences)
QV_TABLE_QV_EXTERNE(qv::TypeServiceNotation)

class TParametresNotation;
class TXiMatiere;

class TXiServiceNotation_Base : public TXiTableQV<TypeServiceNotation> {
  QV_CLASSE(TXiServiceNotation_Base, TXiClientServeur_)
  TXiServiceNotation_Base(TParametresNotation* AParametresNotation, TXiMatiere* AMatieres);

  std::vector<uint32_t> ServicesNotationDeMatiere(uint32_t AMatiere) const;

protected:
  TParametresNotation* FParametresNotation;  // not owned
  TXiMatiere* FMatieres;                     // not owned
};

class TXiServiceNotation : public TXiServiceNotation_Base {
  QV_CLASSE(TXiServiceNotation, TXiServiceNotation_Base)
  using TXiServiceNotation_Base::TXiServiceNotation_Base;

  void InitialiserArticle(TypeServiceNotation& ARecord) const override;

  uint32_t MatiereDuServiceNotation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeServiceNotation::NumeroMatiere); }
  // Empty also when the subject does not exist.
  std::string LibelleMatiereDuServiceNotation(uint32_t ANumero) const;
  // The empty mark, not 0, when the service does not exist.
  TypeNote BaremeService(uint32_t ANumero) const { return NoteDe(ANumero, &TypeServiceNotation::Bareme); }
  TypeNote MoyenneEliminatoireECTSService(uint32_t ANumero) const {
    return NoteDe(ANumero, &TypeServiceNotation::MoyenneEliminatoireECTS);
  }
  double NombrePointsECTSService(uint32_t ANumero) const { return ChampDe(ANumero, &TypeServiceNotation::NombrePointsECTS); }
  TypeNote MoyenneSeuilECTSService(uint32_t ANumero) const { return ChampDe(ANumero, &TypeServiceNotation::MoyenneSeuilECTS); }
  bool ServiceFacultatif(uint32_t ANumero) const { return ChampDe(ANumero, &TypeServiceNotation::Facultatif); }
  bool ServiceAvecParamParDefaut(uint32_t ANumero) const { return ChampDe(ANumero, &TypeServiceNotation::AvecParamParDefaut); }

private:
  TypeNote NoteDe(uint32_t ANumero, TypeNote TypeServiceNotation::*AChamp) const {
    const TypeServiceNotation* L = ArticleDeNumero(ANumero, mlNil);
    return L ? L->*AChamp : NoteDepuisBits(KNoteManquante);
  }
};

}  // namespace qv
