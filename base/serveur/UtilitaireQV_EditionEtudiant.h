// Whether a student may join a promotion (a class, a TD group or an option), move from one
// to another or change an entry or exit date without attending two courses at once, and
// which courses would clash: the change is tried in a cancelled transaction and the
// placement engine asked which courses block each course of the promotion. Nothing these
// operations write stays in the base.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/domains/IntervalDateTime.h"

namespace qv {

class TBaseXiQV;

enum TypeGenreModificationEtudiant : uint8_t { GME_TransfertSeul, GME_DateEntree, GME_DateSortie };

class TUtilitaireEditionEtudiant {
public:
  TUtilitaireEditionEtudiant() = delete;
  // True when the student can belong to the destination on the intervals without a clash;
  // AListeCours: the clashing courses and their blockers, once each. A destination that is
  // not a promotion answers True at once. AArreterPremierCoursAvecProbleme stops at the
  // first clash.
  static bool OnPeutAjouterLEtudiantALaPromoAuxDates(TBaseXiQV& ABaseXi, uint32_t ANumeroEtudiant, uint32_t ANumeroRessourceDest,
                                                     std::span<const TypeIntervalDateTime> AIntervallesDeDate,
                                                     bool AArreterPremierCoursAvecProbleme, std::vector<uint32_t>& AListeCours);
  // The membership intervals rewritten for a new entry or exit date.
  static void ModifierDatesIntervallesDate(TIntervalDatetimeDynArray& AIntervallesDates, TDateTime ADateEntree,
                                           TDateTime ADateSortie, TypeGenreModificationEtudiant AGenreModification);
  // The same question for a transfer from the origin to the destination with the dates
  // changed as AGenreModification says; the destination gets only the transferred intervals.
  static bool OnPeutAjouterOuTransfererLEtudiantALaPromo(TBaseXiQV& ABaseXi, uint32_t ANumeroEtudiant,
                                                         uint32_t ANumeroRessourceOrigine, uint32_t ANumeroRessourceDest,
                                                         TDateTime ADateEntree, TDateTime ADateSortie,
                                                         TypeGenreModificationEtudiant AGenreModification,
                                                         bool AArreterPremierCoursAvecProbleme, std::vector<uint32_t>& AListeCours);
};

}  // namespace qv
